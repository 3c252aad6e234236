/*
 * Polls the player's car for the dashboard: a coroutine reads the car, rewrites the texts and
 * turns the needle, then sleeps until the next frame. The glow works the other way round: callers
 * push a colour through SetGlowColor, and each call runs its own short coroutine. Construct has to
 * come before either update method, since both read the car it stores.
 */
#include "drag/CarStatsUI.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "drag/DragCarMovement.h"
#include "engine/GameTimer.h"
#include "engine/NumberFormat.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shared/SpeedUnitService.h"

namespace tl {

void CarStatsUI::Construct(DragCarMovement& dragCarMovement, SpeedUnitService& speedUnitService) {
  _dragCarMovement = &dragCarMovement;
  _speedUnitService = &speedUnitService;
}

void CarStatsUI::StartUpdateStatsRoutine() {
  _updateStatsRoutine = StartCoroutine(UpdateStatsRoutine());
}

void CarStatsUI::StopUpdateStatsRoutine() {
  // The handle is empty until a first start, so stopping before that does nothing.
  if (_updateStatsRoutine) StopCoroutine(_updateStatsRoutine);
}

engine::Routine CarStatsUI::UpdateStatsRoutine() {
  for (;;) {
    UpdateGamePanel();
    UpdateArrow();
    co_await engine::NextFrame{};
  }
}

void CarStatsUI::UpdateArrow() {
  // The minus sign turns the 225.6 degree span clockwise from -50: 3500 RPM gives -0.5 * 225.6 -
  // 50 = -162.8 degrees.
  const float degrees = _dragCarMovement->GetCurrentRpm() / -DragCarMovement::MaxRpm *
                            (MinArrowAngle - MaxArrowAngle) +
                        MinArrowAngle;
  tachometerArrow->transform().SetRotation(
      glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

void CarStatsUI::UpdateGamePanel() {
  rpmText->SetText(engine::NumberFormat::ZeroPadded(_dragCarMovement->GetCurrentRpm(), 4));
  speedText->SetText(engine::NumberFormat::ZeroPadded(
      _dragCarMovement->GetCurrentSpeedForUi() * _speedUnitService->speedMultiply(), 3));
  // Counted from 1, so it compares directly with the number of gears: in fifth of five, the
  // next-gear text is empty, as the previous one is in first.
  const int shownGear = _dragCarMovement->GetCurrentGear();
  currentGearText->SetText(std::to_string(shownGear));
  previousGearText->SetText(shownGear > 1 ? std::to_string(shownGear - 1) : "");
  nextGearText->SetText(
      shownGear < _dragCarMovement->GetAllGearsLenght() ? std::to_string(shownGear + 1) : "");
}

void CarStatsUI::SetGlowColor(const glm::vec4& color) {
  StartCoroutine(LerpColor(tachometerGlow->color(), color, kGlowBlendSeconds));
}

engine::Routine CarStatsUI::LerpColor(glm::vec4 startColor, glm::vec4 endColor, float duration) {
  const engine::GameTimer blend;
  while (!blend.HasElapsed(duration)) {
    tachometerGlow->SetColor(startColor + (endColor - startColor) * blend.Progress(duration));
    co_await engine::NextFrame{};
  }
  // The loop ends before drawing full progress, so the exact end colour is set here.
  tachometerGlow->SetColor(endColor);
}

void CarStatsUI::DescribeFields(engine::Fields<CarStatsUI>& fields) {
  fields.Link("tachometerArrow", &CarStatsUI::tachometerArrow);
  fields.Link("currentGearText", &CarStatsUI::currentGearText);
  fields.Link("previousGearText", &CarStatsUI::previousGearText);
  fields.Link("nextGearText", &CarStatsUI::nextGearText);
  fields.Link("speedText", &CarStatsUI::speedText);
  fields.Link("rpmText", &CarStatsUI::rpmText);
  fields.Link("tachometerGlow", &CarStatsUI::tachometerGlow);
}

}  // namespace tl
