#include "drift/EngineLimiter.h"

#include "drift/DriftCarController.h"
#include "engine/Mathf.h"
#include "progression/UiController.h"

namespace tl {

void EngineLimiter::Construct(DriftCarController& driftCarController, UiController& uiController) {
  _driftCarController = &driftCarController;
  _uiController = &uiController;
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
}

void EngineLimiter::IncreaseBarValue() {
  ApplyStep((_fillSpeed - _tireUpgradeValue) * _tuningHoodLimiter * kStep);
}

void EngineLimiter::DecreaseBarValue() {
  ApplyStep((_decreaseSpeed - _decreaseLimiterValue - _tireUpgradeValue) * _tuningAirventLimiter *
            -kStep);
}

void EngineLimiter::ApplyStep(float delta) {
  _limiterValue = engine::Mathf::Clamp(_limiterValue + delta, 0, 1);
  _uiController->UpdateBarAmountValue(_limiterValue);
  _uiController->UpdateBarColor(_limiterValue);
  StartCoroutine(CheckEngineLimit());
}

engine::Routine EngineLimiter::CheckEngineLimit() {
  if (_limiterValue > kTripValue) {
    SetReadyToDrift(false);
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
}

}  // namespace tl
