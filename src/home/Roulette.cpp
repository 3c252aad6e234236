/*
 * Sweeps a pointer back and forth once a frame while enabled and turns its angle into a multiplier
 * for the win reward. The end screen supplies the base reward and takes the multiplied value back
 * when an ad is paid out. Angle and direction survive a disable; the multiplier does not.
 */
#include "home/Roulette.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/EndRaceScreen.h"
#include "shared/FloatToUiExtension.h"

namespace tl {

void Roulette::OnEnable() {
  _multiplier = 2;
  _rollRoutine = StartCoroutine(RollRoutine());
}

void Roulette::OnDisable() {
  if (_rollRoutine) StopCoroutine(_rollRoutine);
}

engine::Routine Roulette::RollRoutine() {
  for (;;) {
    const float step = _pointerSpeed * engine::Time::deltaTime();
    const float angle = _isClockwise ? _currentRotation + step : _currentRotation - step;
    arrowPointer->transform().SetRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
    // The stored angle is clamped but the turn below tests the raw one: rising from 164 by 2 gives
    // 166, which is stored as 165 and reverses the sweep, so the next such step reaches 163.
    _currentRotation = std::clamp(angle, 0.0f, kMaxRotation);
    // Drawn before the multiplier is updated, so a new sector shows, and counts for the payout,
    // one frame later.
    UpdateView();
    CalculateMultiplier();
    if (angle >= kMaxRotation || angle <= 0) _isClockwise = !_isClockwise;
    co_await engine::NextFrame{};
  }
}

void Roulette::CalculateMultiplier() {
  const float angle = _currentRotation;
  if (angle > 140 && angle < 165) _multiplier = 2;
  if (angle > 82 && angle < 140) _multiplier = 3;
  if (angle > 27 && angle < 82) _multiplier = 4;
  if (angle > 0 && angle < 27) _multiplier = 5;
}

void Roulette::UpdateView() {
  const float reward = endRaceScreen->GetRewardValueForWin();
  _multipliedValue = reward * static_cast<float>(_multiplier);
  baseValue->SetText(FloatToUiExtension::ToUiFormat(reward));
  adRewardValue->SetText(FloatToUiExtension::ToUiFormat(_multipliedValue));
  adRewardIndex->SetText("CLAIM X" + std::to_string(_multiplier));
}

void Roulette::WriteSnapshot(nlohmann::json& game) const {
  game["roulette"]["multiplier"] = _multiplier;
  game["roulette"]["multipliedValue"] = _multipliedValue;
}

void Roulette::DescribeFields(engine::Fields<Roulette>& fields) {
  fields.Link("endRaceScreen", &Roulette::endRaceScreen);
  fields.Link("adRewardValue", &Roulette::adRewardValue);
  fields.Link("adRewardIndex", &Roulette::adRewardIndex);
  fields.Link("baseValue", &Roulette::baseValue);
  fields.Link("arrowPointer", &Roulette::arrowPointer);
}

}  // namespace tl
