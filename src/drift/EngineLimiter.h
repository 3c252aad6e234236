// The engine limiter of the drift screen: a bar that fills a fixed step on every frame the drift
// car accelerates and drains one on every frame it does not. Once the bar is all but full the
// limiter reports that the car is no longer ready to drift, and it re-arms only when the bar has
// drained to empty. Tire upgrades, the hood and air-vent tuning parts and the timed tire boost
// change how it fills and drains. The main UI controller draws the bar.
#pragma once

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "engine/Event.h"
#include "engine/Reactive.h"
#include "shared/SnapshotSource.h"

namespace tl {

class DriftCarController;
class TireReward;
class TireUpgrade;

class EngineLimiter : public engine::Behaviour<EngineLimiter>, public SnapshotSource {
 public:
  // Bar steps per rendered frame, before the car's speeds and the factors.
  static constexpr float kStep = 0.005f;
  // Above this the limiter trips.
  static constexpr float kTripValue = 0.98f;
  // Taken off the drain speed between a trip and the empty bar.
  static constexpr float kTrippedDrainRelief = 0.001f;
  // The tire relief in force is at most this share of the car's slower speed, so the bar always
  // fills at full throttle and always drains, tripped or not.
  static constexpr float kMaxTireShareOfSpeed = 0.5f;

  // Ready to drift; gives its value at once to a new subscriber, then only on change.
  const engine::ReadOnlyReactiveProperty<bool>& onEngineLimiterStateChanged() const {
    return _isReadyToDrift;
  }

  // Follows the tire upgrade's relief and the tire boost's steps.
  void Construct(DriftCarController& driftCarController, TireUpgrade& tireUpgrade,
                 TireReward& tireReward);
  // The bar's new fill, 0 to 1, after every step of the drift loop.
  engine::Sink<float> LimiterChanged() { return _limiterChanged.sink(); }
  void Subscribe();
  void UnSubscribe();
  // The current car's limiter speeds, whenever a drift car model is attached.
  void Initialize(float decreaseSpeed, float fillSpeed);
  void ChangeTireUpgradeValue(float tireUpgradeValue) { _tireUpgradeValue = tireUpgradeValue; }
  // The most tire relief the current car takes.
  float MaxTireUpgradeValue() const;
  void SetTuningHoodValue(float value) { _tuningHoodLimiter = value; }
  void SetAirventValue(float value) { _tuningAirventLimiter = value; }
  // Empties the bar; it is redrawn by the next frame's step.
  void SetUnlimitedMode() { _limiterValue = 0; }
  void SetReadyToDrift(bool isReady) { _isReadyToDrift = isReady; }
  void IncreaseBarValue();
  void DecreaseBarValue();
  // What one frame of acceleration adds to the bar, and one frame without takes off it.
  float FillStep() const;
  float DrainStep() const;
  // The trip and re-arm test: runs at once, then lives one more frame.
  engine::Routine CheckEngineLimit();

  float limiterValue() const { return _limiterValue; }
  bool isReadyToDrift() const { return _isReadyToDrift.Value(); }

  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void Start() override { Subscribe(); }
  void OnDestroy() override { UnSubscribe(); }

 private:
  void ApplyStep(float delta);
  // The tire value within the car's bound.
  float TireRelief() const;

  DriftCarController* _driftCarController = nullptr;
  engine::Event<float> _limiterChanged;
  engine::CompositeDisposable _economyEvents;
  TireUpgrade* _tireUpgrade = nullptr;
  engine::ReactiveProperty<bool> _isReadyToDrift{true};
  float _tuningHoodLimiter = 1;
  float _tuningAirventLimiter = 1;
  float _limiterValue = 0;
  float _decreaseLimiterValue = 0;
  float _decreaseSpeed = 0;
  float _fillSpeed = 0;
  float _tireUpgradeValue = 0;
  engine::Disposable _accelerateSubscription;
  engine::Disposable _brakeSubscription;
};

}  // namespace tl
