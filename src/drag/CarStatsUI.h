// The drag dashboard: the rev counter's needle and glow, the speed and engine-speed numbers and
// the previous, current and next gear. From race set-up to teardown it follows the player's car
// every frame, so the needle and numbers also show the pre-start revving.
#pragma once

#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace tl {

class DragCarMovement;
class SpeedUnitService;

class CarStatsUI : public engine::Behaviour<CarStatsUI> {
 public:
  static void DescribeFields(engine::Fields<CarStatsUI>& fields);
  // Needle angles in degrees at 0 and at 7000 RPM.
  static constexpr float MinArrowAngle = -50;
  static constexpr float MaxArrowAngle = -275.6f;
  // How long each glow blend takes, in seconds of game time.
  static constexpr float kGlowBlendSeconds = 0.1f;

  engine::ui::RectTransform* tachometerArrow = nullptr;
  // Gears.
  engine::ui::Text* currentGearText = nullptr;
  engine::ui::Text* previousGearText = nullptr;
  engine::ui::Text* nextGearText = nullptr;
  engine::ui::Text* speedText = nullptr;
  engine::ui::Text* rpmText = nullptr;
  engine::ui::Image* tachometerGlow = nullptr;

  void Construct(DragCarMovement& dragCarMovement, SpeedUnitService& speedUnitService);

  void StartUpdateStatsRoutine();
  void StopUpdateStatsRoutine();
  void UpdateArrow();
  void UpdateGamePanel();
  // Starts a 0.1 s blend of the glow towards `color`; earlier blends keep running to their end.
  void SetGlowColor(const glm::vec4& color);

 private:
  engine::Routine UpdateStatsRoutine();
  engine::Routine LerpColor(glm::vec4 startColor, glm::vec4 endColor, float duration);

  DragCarMovement* _dragCarMovement = nullptr;
  SpeedUnitService* _speedUnitService = nullptr;
  engine::RoutineHandle _updateStatsRoutine;
};

}  // namespace tl
