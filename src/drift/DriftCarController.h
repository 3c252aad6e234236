// Drives the player's car on the home screen. The car circles a fixed point forever; while the
// player holds a finger off the UI and the engine limiter allows it, the controller accelerates:
// the RPM climbs, the circle widens and speeds up, the body swings sideways into a drift, the
// tyres smoke and the skid trails lengthen. When the finger lifts or the limiter trips it all
// ramps back to calm circling. Every loop step fires OnAccelerate or OnBrake (the limiter fills
// or drains on them) and writes the shown drift speed on the limit bar.
#pragma once

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "engine/Event.h"
#include "shared/SnapshotSource.h"

namespace engine {
class EngineSound;
class Transform;
namespace ui {
class EventSystem;
class GraphicRaycaster;
}  // namespace ui
}  // namespace engine

namespace tl {

class AudioService;
class CarEffectHolder;
class CarInfo;
class CarModel;
class CarModelAnimator;
class CircularMovement;
class EngineLimiter;
class PlayerInputService;
class PowerUpgrade;
class SpeedReward;

class DriftCarController : public engine::Behaviour<DriftCarController>, public SnapshotSource {
 public:
  static void DescribeFields(engine::Fields<DriftCarController>& fields);
  // The calm and the drifting pose: circling speed factor, radius, body yaw and trail time.
  static constexpr float kDriftSpeedFactor = 1.5f;
  static constexpr float kDriftRadius = 4.0f;
  static constexpr float kCalmRadius = 3.75f;
  static constexpr float kDriftYaw = 180;
  static constexpr float kCalmYaw = 90;
  static constexpr float kDriftSkidMarkTime = 5.0f;
  static constexpr float kCalmSkidMarkTime = 1.0f;
  static constexpr float kSpeedRampSeconds = 1.0f;
  static constexpr float kRadiusRampSeconds = 1.0f;
  static constexpr float kBodyRampSeconds = 2.0f;

  // The parent of the drift car model; turned to show the drift angle.
  engine::Transform* carModelTransform = nullptr;
  float minRpm = 900;
  float maxRpm = 7000;
  float accelerationRate = 1000;  // RPM per second, divided by 10

  engine::Event<> OnAccelerate;
  engine::Event<> OnBrake;

  void Construct(PlayerInputService& playerInputService, CircularMovement& circularMovement,
                 EngineLimiter& engineLimiter, AudioService& audioService,
                 PowerUpgrade& powerUpgrade, SpeedReward& speedReward);
  // The speed the limiter bar shows (GetShownSpeed), every frame of the drift loop.
  engine::Sink<float> ShownSpeedChanged() { return _shownSpeedChanged.sink(); }

  void InitializeModel(CarModel& carModel);
  // The car starts listening to the finger (once per run, on tap to start).
  void InputSubscription();
  void SetTuningBumperValue(float value) { _tuningBumperValue = value; }
  engine::Transform* GetCarModelParent() const { return carModelTransform; }
  bool GetAcceleratingState() const { return _accelerating; }
  // Starts the circling and the drift loop; each start begins again at idle RPM.
  void StartMoveRoutine();
  // Stops the drift loop and the circling; ramps already running go on.
  void StopMoveRoutine();
  void EnableDrift();
  void DisableDrift();
  // Turns `transformToRotate` to the local yaw `targetAngle` (degrees) over `duration` seconds.
  engine::Routine RotateObjectSmoothly(float targetAngle, float duration,
                                       engine::Transform& transformToRotate);
  // The car's maximum torque plus the power upgrade's bonus.
  float GetCurrentTorque() const;
  // The drift speed on the limit bar, in km/h before the player's unit: the car's minimum drift
  // speed while circling calmly, up to its maximum plus the power bonus in a full drift.
  float GetShownSpeed() const;

  float currentRpm() const { return _currentRpm; }

  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void OnDestroy() override {
    _mouseButtonDownSubscription.Dispose();
    _mouseButtonUpSubscription.Dispose();
  }

 private:
  // What EnableDrift and DisableDrift set.
  struct DriftPose {
    bool drifting;  // smoke on, wheels counter-steered
    float skidMarkTime;
    float speedTarget;
    float radius;
    float yaw;
  };

  engine::Routine MoveRoutine();
  void UpdateRpm();
  void ChangeDriftState(const DriftPose& pose);
  bool IsUiTap() const;
  // _accelerating from the held press and the covers under it now.
  void UpdateAccelerating();

  PlayerInputService* _playerInputService = nullptr;
  engine::Disposable _mouseButtonDownSubscription;
  engine::Disposable _mouseButtonUpSubscription;
  CircularMovement* _circularMovement = nullptr;
  EngineLimiter* _engineLimiter = nullptr;
  PowerUpgrade* _powerUpgrade = nullptr;
  engine::Event<float> _shownSpeedChanged;
  AudioService* _audioService = nullptr;
  SpeedReward* _speedReward = nullptr;
  engine::EngineSound* _engineSound = nullptr;
  CarModelAnimator* _carModelAnimator = nullptr;
  CarEffectHolder* _carEffectHolder = nullptr;
  CarInfo* _carInfo = nullptr;
  engine::ui::GraphicRaycaster* _graphicRaycaster = nullptr;
  engine::ui::EventSystem* _eventSystem = nullptr;
  CarModel* _carModel = nullptr;
  engine::RoutineHandle _speedRoutine;
  engine::RoutineHandle _radiusRoutine;
  engine::RoutineHandle _rotateRoutine;
  engine::RoutineHandle _driftRoutine;
  float _tuningBumperValue = 1;
  float _currentRpm = 0;
  bool _prevAccelerating = false;
  bool _accelerating = false;
  // Held, the limiter ready and the press not begun on the UI; covers not looked at.
  bool _inputAccelerating = false;
  // The press now held began on the UI.
  bool _pressOnUi = false;
  // The held-and-ready pair; kept for the controller's life.
  engine::Disposable _inputSubscription;
};

}  // namespace tl
