/*
 * Turns the drift car's accelerate and brake events into steps of one clamped bar value, publishes
 * each new value and then tests it for a trip or a re-arm. Construct comes before Subscribe, which
 * needs the car's events, and before Initialize, which hands the tire upgrade its cap.
 */
#include "drift/EngineLimiter.h"

#include <algorithm>

#include "drift/DriftCarController.h"
#include "economy/TireReward.h"
#include "economy/TireUpgrade.h"
#include "engine/Mathf.h"

namespace tl {

void EngineLimiter::Construct(DriftCarController& driftCarController, TireUpgrade& tireUpgrade,
                              TireReward& tireReward) {
  _driftCarController = &driftCarController;
  _tireUpgrade = &tireUpgrade;
  _economyEvents.Add(tireUpgrade.TireUpgradeValueChanged().Connect(
      [this](float value) { ChangeTireUpgradeValue(value); }));
  // A tripped limiter re-arms on the next brake step, which leaves the emptied bar at 0.
  _economyEvents.Add(tireReward.BoostStep().Connect([this] { SetUnlimitedMode(); }));
}

void EngineLimiter::Subscribe() {
  _accelerateSubscription = _driftCarController->OnAccelerate.Add([this] { IncreaseBarValue(); });
  _brakeSubscription = _driftCarController->OnBrake.Add([this] { DecreaseBarValue(); });
}

void EngineLimiter::UnSubscribe() {
  _accelerateSubscription.Dispose();
  _brakeSubscription.Dispose();
}

void EngineLimiter::Initialize(float decreaseSpeed, float fillSpeed) {
  _decreaseSpeed = decreaseSpeed;
  _fillSpeed = fillSpeed;
  _tireUpgrade->SetMaxTireUpgradeValue(MaxTireUpgradeValue());
}

float EngineLimiter::MaxTireUpgradeValue() const {
  return kMaxTireShareOfSpeed * std::min(_decreaseSpeed, _fillSpeed);
}

// Capped on each read, so a new car's speeds apply to the stored upgrade value at once. Speeds of
// 1.0 and 0.8 cap it at 0.4; the fill step is then (0.8 - 0.4) * 0.005 = 0.002 with no hood part.
float EngineLimiter::TireRelief() const {
  return std::min(_tireUpgradeValue, MaxTireUpgradeValue());
}

float EngineLimiter::FillStep() const {
  return (_fillSpeed - TireRelief()) * _tuningHoodLimiter * kStep;
}

float EngineLimiter::DrainStep() const {
  return (_decreaseSpeed - _decreaseLimiterValue - TireRelief()) * _tuningAirventLimiter * kStep;
}

void EngineLimiter::IncreaseBarValue() { ApplyStep(FillStep()); }

void EngineLimiter::DecreaseBarValue() { ApplyStep(-DrainStep()); }

void EngineLimiter::ApplyStep(float delta) {
  // The clamp lands the bar on exactly 0, which the re-arm test compares for.
  _limiterValue = engine::Mathf::Clamp(_limiterValue + delta, 0, 1);
  _limiterChanged.Invoke(_limiterValue);
  StartCoroutine(CheckEngineLimit());
}

engine::Routine EngineLimiter::CheckEngineLimit() {
  if (_limiterValue > kTripValue) {
    SetReadyToDrift(false);
    // Between the two thresholds neither branch runs, so a tripped limiter stays tripped at 0.5.
    _decreaseLimiterValue = kTrippedDrainRelief;
  } else if (_limiterValue == 0) {
    SetReadyToDrift(true);
    _decreaseLimiterValue = 0;
  }
  co_await engine::NextFrame{};
}

void EngineLimiter::WriteSnapshot(nlohmann::json& game) const {
  game["limiter"]["value"] = _limiterValue;
  game["limiter"]["ready"] = _isReadyToDrift.Value();
  game["limiter"]["tire"] = TireRelief();
  game["limiter"]["fillStep"] = FillStep();
  game["limiter"]["drainStep"] = DrainStep();
}

}  // namespace tl
