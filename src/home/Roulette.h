// The win screen's multiplier roulette: while the win screen is shown a pointer sweeps between
// 165 and 0 degrees at 100 degrees a second over four sectors (x2, x3, x4, x5), and the labels
// show the plain win reward, the reward times the current multiplier and "CLAIM X" with it.
// The sweep carries on from where the last win screen left it.
#pragma once

#include "engine/Component.h"
#include "shared/SnapshotSource.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace tl {

class EndRaceScreen;

class Roulette : public engine::Behaviour<Roulette>, public SnapshotSource {
 public:
  static void DescribeFields(engine::Fields<Roulette>& fields);
  static constexpr float kMaxRotation = 165;

  EndRaceScreen* endRaceScreen = nullptr;
  engine::ui::Text* adRewardValue = nullptr;
  engine::ui::Text* adRewardIndex = nullptr;
  engine::ui::Text* baseValue = nullptr;
  engine::ui::RectTransform* arrowPointer = nullptr;

  int multiplier() const { return _multiplier; }
  // The win reward times the multiplier, as last shown.
  float multipliedValue() const { return _multipliedValue; }

  // Sets the multiplier from the pointer's angle; an angle on a sector's edge keeps the last one.
  void CalculateMultiplier();
  void UpdateView();

  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine RollRoutine();

  engine::RoutineHandle _rollRoutine;
  float _pointerSpeed = 100;  // degrees per second
  float _currentRotation = kMaxRotation;
  int _multiplier = 2;
  float _multipliedValue = 0;
  bool _isClockwise = false;  // false lowers the angle
};

}  // namespace tl
