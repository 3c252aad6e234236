/*
 * Turns a held press into drifting: input and the engine limiter together decide whether the car
 * accelerates, and a per-frame loop moves the engine speed accordingly and feeds the engine sound.
 * When that decision flips, the loop starts ramps that carry circling speed, radius and body yaw
 * to the drift or the calm pose. The shown speed is derived from the circling speed, so it follows
 * the ramp. Construct has to come first, then InitializeModel, and only then the move routine,
 * which uses the pointers from both unchecked.
 */
#include "drift/DriftCarController.h"

#include <algorithm>
#include <utility>

#include "car/CarEffectHolder.h"
#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "car/CarModelAnimator.h"
#include "drift/CircularMovement.h"
#include "drift/EngineLimiter.h"
#include "economy/PowerUpgrade.h"
#include "economy/SpeedReward.h"
#include "engine/GameTimer.h"
#include "engine/Mathf.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/audio/EngineSound.h"
#include "shared/AudioService.h"
#include "shared/PlayerInputService.h"
#include "shared/UiTap.h"

namespace tl {

void DriftCarController::Construct(PlayerInputService& playerInputService,
                                   CircularMovement& circularMovement, EngineLimiter& engineLimiter,
                                   AudioService& audioService, PowerUpgrade& powerUpgrade,
                                   SpeedReward& speedReward) {
  _playerInputService = &playerInputService;
  _circularMovement = &circularMovement;
  _engineLimiter = &engineLimiter;
  _audioService = &audioService;
  _powerUpgrade = &powerUpgrade;
  _speedReward = &speedReward;
  const UiTapTargets ui = FindUiTapTargets(world());
  _eventSystem = ui.eventSystem;
  _graphicRaycaster = ui.graphicRaycaster;
}

void DriftCarController::InitializeModel(CarModel& carModel) {
  _carModel = &carModel;
  _carEffectHolder = carModel.carEffectHolder;
  _carModelAnimator = carModel.carModelAnimator;
  _carInfo = carModel.carInfo;
  _engineSound = _carEffectHolder->GetEngineSound();
  _carModelAnimator->Initialize(CarModelAnimator::CarType::Drift);
  _engineLimiter->Initialize(_carInfo->decreaseSpeed, _carInfo->fillSpeed);
  _carEffectHolder->IsSoundEnable(_audioService->IsMusicOn());
}

void DriftCarController::InputSubscription() {
  // The UI test is made once, when the finger comes down: a press that begins on a button stays
  // the button's for its whole length, even after the finger slides off onto the track. A cover
  // is no button: it holds the car back only while it is shown (UpdateAccelerating).
  _mouseButtonDownSubscription =
      _playerInputService->onMouseButtonDown().Subscribe([this](bool down) {
        if (down) _pressOnUi = IsUiTap() && !IsUnderCover(_eventSystem);
      });
  // The release clears both flags itself, so the car stops accelerating without waiting for the
  // next button and limiter pair. _pressOnUi stays as it is until the next press decides it anew.
  _mouseButtonUpSubscription = _playerInputService->onMouseButtonUp().Subscribe([this](bool up) {
    if (!up) return;
    _inputAccelerating = false;
    _accelerating = false;
  });
  // Both sources count at their latest values. If the limiter trips during a hold, the pair
  // becomes (true, false) and acceleration ends; when the limiter is ready again the pair is
  // (true, true), and the car accelerates without a new press.
  _inputSubscription = engine::CombineLatest(_playerInputService->onMouseButton(),
                                             _engineLimiter->onEngineLimiterStateChanged(),
                                             [](bool isButtonHold, bool isLimiterReady) {
                                               return std::pair{isButtonHold, isLimiterReady};
                                             })
                           .Subscribe([this](const std::pair<bool, bool>& pair) {
                             _inputAccelerating = pair.first && pair.second && !_pressOnUi;
                             UpdateAccelerating();
                           });
}

bool DriftCarController::IsUiTap() const { return tl::IsUiTap(_eventSystem, _graphicRaycaster); }

void DriftCarController::UpdateAccelerating() {
  // A cover over the world (the dark overlay of a league change, an advertisement) holds the car
  // back while it lies under the finger; a press still held when it goes drives from that frame.
  _accelerating = _inputAccelerating && !IsUnderCover(_eventSystem);
}

void DriftCarController::StartMoveRoutine() {
  _circularMovement->StartMoveRoutine();
  _driftRoutine = StartCoroutine(MoveRoutine());
}

void DriftCarController::StopMoveRoutine() {
  if (_driftRoutine) StopCoroutine(_driftRoutine);
  _circularMovement->StopMoveRoutine();
}

engine::Routine DriftCarController::MoveRoutine() {
  _currentRpm = minRpm;
  for (;;) {
    // Asked again every frame because a cover can come or go while neither the button nor the
    // limiter changes, and then the input pair sends nothing.
    UpdateAccelerating();
    // The limiter may trip inside, which clears _accelerating through the input pair at once.
    UpdateRpm();
    _engineSound->rpm = _currentRpm;
    // Only a change of state starts ramps: doing so every frame would restart them from the value
    // just reached, with the full duration ahead again. The test comes after UpdateRpm so that a
    // limiter trip in there ends the drift in this same frame.
    if (_accelerating != _prevAccelerating) {
      if (_accelerating) {
        EnableDrift();
      } else {
        DisableDrift();
      }
    }
    _shownSpeedChanged.Invoke(GetShownSpeed());
    _prevAccelerating = _accelerating;
    co_await engine::NextFrame{};
  }
}

void DriftCarController::UpdateRpm() {
  // The engine speed rises and falls at the same rate, 10 × accelerationRate per second: a rate of
  // 300 and a frame of 0.02 s give a step of 60.
  const float step = accelerationRate * engine::Time::deltaTime() * 10;
  if (_accelerating) {
    // Raised before the engine speed moves. If a listener clears _accelerating, this frame still
    // takes its upward step, as the branch is already chosen; the fall begins with the next frame.
    OnAccelerate.Invoke();
    _currentRpm = engine::Mathf::Clamp(_currentRpm + step, minRpm, maxRpm);
  } else {
    OnBrake.Invoke();
    if (_currentRpm > minRpm) _currentRpm = std::max(minRpm, _currentRpm - step);
  }
}

// The bumper, reward and upgrade factors are read at this moment, so a later change to them does
// not alter the target of a ramp already running.
void DriftCarController::EnableDrift() {
  const float b = _tuningBumperValue;
  const float r = _speedReward->speedRewardValue;
  const float p = _powerUpgrade->powerUpgradeCircularMovementSpeed();
  ChangeDriftState(
      {true, kDriftSkidMarkTime, b * ((p + kDriftSpeedFactor) * r), kDriftRadius, kDriftYaw});
}

void DriftCarController::DisableDrift() {
  ChangeDriftState({false, kCalmSkidMarkTime, _tuningBumperValue * _speedReward->speedRewardValue,
                    kCalmRadius, kCalmYaw});
}

void DriftCarController::ChangeDriftState(const DriftPose& pose) {
  // Before the first call nothing runs, and stopping an ended ramp is harmless, so the previous
  // call's three ramps can always be stopped: the new ones start from the values reached.
  StopCoroutine(_radiusRoutine);
  StopCoroutine(_rotateRoutine);
  StopCoroutine(_speedRoutine);
  if (pose.drifting) {
    _carEffectHolder->EnableSmoke();
  } else {
    _carEffectHolder->DisableSmoke();
  }
  // ChangeSkidMarkTime takes no argument, so its target goes in through the field before the
  // routine starts. It runs on the effect holder and is not among the three ramps stopped above.
  _carEffectHolder->_targetTime = pose.skidMarkTime;
  _carEffectHolder->StartCoroutine(_carEffectHolder->ChangeSkidMarkTime());
  if (pose.drifting) {
    _carModelAnimator->StartDrift();
  } else {
    _carModelAnimator->StopDrift();
  }
  // The ramps run on this controller, although two of them change CircularMovement, and their
  // handles are kept so that the next pose can stop them. Otherwise an old and a new ramp would
  // write the same value every frame.
  _speedRoutine = StartCoroutine(_circularMovement->SetSpeed(pose.speedTarget, kSpeedRampSeconds));
  _radiusRoutine = StartCoroutine(_circularMovement->SetRadius(pose.radius, kRadiusRampSeconds));
  _rotateRoutine =
      StartCoroutine(RotateObjectSmoothly(pose.yaw, kBodyRampSeconds, *carModelTransform));
}

engine::Routine DriftCarController::RotateObjectSmoothly(float targetAngle, float duration,
                                                         engine::Transform& transformToRotate) {
  const glm::quat start = transformToRotate.localRotation();
  const glm::quat target = engine::Quaternion::Euler(0, targetAngle, 0);
  const engine::GameTimer ramp;
  while (!ramp.HasElapsed(duration)) {
    transformToRotate.SetLocalRotation(
        engine::Quaternion::Lerp(start, target, ramp.Progress(duration)));
    co_await engine::NextFrame{};
  }
  // The last pass of the loop falls short of the full duration, so the exact target is written
  // here. On the way from yaw 0 to 40, the body stands at 20 half-way through.
  transformToRotate.SetLocalRotation(target);
}

float DriftCarController::GetCurrentTorque() const {
  return static_cast<float>(_carInfo->carStats->maxTorque) + _powerUpgrade->powerUpgradeValue();
}

float DriftCarController::GetShownSpeed() const {
  const float b = _tuningBumperValue;
  const float r = _speedReward->speedRewardValue;
  const float p = _powerUpgrade->powerUpgradeCircularMovementSpeed();
  const float s = _circularMovement->speed;
  // The calm target, r * b, gives t = 0, and (p + 1.5) * r * b gives t = 1. With r = 2, b = 1 and
  // p = 0.5, a circling speed of 3 gives t = 0.5. A minimum of 20 and an upgraded maximum of 70
  // then make low 40 and high 140, so 90 is shown.
  const float t = engine::Mathf::Clamp01((s - r * b) / ((p + 0.5f) * r * b));
  const float low = r * static_cast<float>(_carInfo->minDriftSpeed) * b;
  const float high =
      r * static_cast<float>(_carInfo->maxDriftSpeed + _powerUpgrade->powerUpgradeMaxSpeedValue()) *
      b;
  return low + (high - low) * t;
}

void DriftCarController::WriteSnapshot(nlohmann::json& game) const {
  game["drift"]["accelerating"] = _accelerating;
  game["drift"]["rpm"] = _currentRpm;
  // GetShownSpeed reads the car info, which is null until InitializeModel; before that the
  // snapshot leaves the key out.
  if (_carInfo) game["drift"]["shownSpeed"] = GetShownSpeed();
}

void DriftCarController::DescribeFields(engine::Fields<DriftCarController>& fields) {
  fields.Link("carModelTransform", &DriftCarController::carModelTransform);
  fields.Value("minRpm", &DriftCarController::minRpm);
  fields.Value("maxRpm", &DriftCarController::maxRpm);
  fields.Value("accelerationRate", &DriftCarController::accelerationRate);
  // UpdateRpm clamps between the two limits, so content with minRpm above maxRpm is rejected;
  // equal values pass.
  fields.Read([](DriftCarController& c, const engine::ContentNode& node, engine::PrefabContext&) {
    if (c.minRpm > c.maxRpm) node.Fail("minRpm: above maxRpm");
  });
}

}  // namespace tl
