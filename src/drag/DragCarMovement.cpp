#include "drag/DragCarMovement.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <utility>

#include "camera/CameraEffect.h"
#include "car/CarEffectHolder.h"
#include "car/CarInfo.h"
#include "drag/CarStatsUI.h"
#include "economy/NitroHandler.h"
#include "economy/PowerUpgrade.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "shared/AudioService.h"
#include "shared/PlayerInputService.h"
#include "shared/UiTap.h"

namespace tl {

namespace {

using engine::Time;

constexpr float kRpmSpan = DragCarMovement::MaxRpm - DragCarMovement::MinRpm;
// The race loop sets the engine to this at the start signal; the launch second revs from it.
constexpr float kLaunchRpm = 5500;
constexpr float kLaunchRevUp = 300;
constexpr float kLaunchRevDrop = 600;
// A launch that would reach the gear's top speed is held a little below it.
constexpr float kLaunchSpeedMargin = 3;
constexpr float kLaunchSpeedWhenStanding = 5;
// Below this the engine cannot take the next gear.
constexpr float kMinShiftRpm = 4000;
// The rev limiter cuts this much when the engine hits MaxRpm.
constexpr float kLimiterCut = 25;
// Per-frame steps of the pre-start rev game.
constexpr float kRevUpStep = 100;
constexpr float kIdleDropStep = 50;
constexpr float kBounceStep = 25;
// The engine sound is pitched above the shown engine speed.
constexpr float kSoundRpmOffset = 1500;
constexpr float kPowerLevelSpeedKmh = 1.5f;
constexpr float kNitroBoost = 1.2f;
constexpr float kGreenZoneBoost = 1.1f;
constexpr float kGreenZoneBoostSeconds = 1;
constexpr float kNitroFieldOfView = 70;
constexpr float kNormalFieldOfView = 60;
// After the first shift every gear is judged around the same ideal engine speed.
constexpr float kIdealShiftShare = 0.9f;
constexpr float kGreenZoneHalfWidth = 500;
constexpr float kRedZoneHalfWidth = 800;
// The tutorial points at the shift once the needle is this far inside the green zone.
constexpr float kShiftHintMargin = 300;
// The tutorial's gear-change window is meant for the first five gears only.
constexpr int kLastHintedGear = 4;
constexpr float kTutorialRearmSeconds = 0.5f;

const glm::vec4 kRedGlow{1, 0, 0, 1};
const glm::vec4 kGreenGlow{0, 1, 0, 1};
const glm::vec4 kWhiteGlow{1, 1, 1, 1};

}  // namespace

void DragCarMovement::Construct(PlayerInputService& playerInputService, AudioService& audioService,
                                PowerUpgrade& powerUpgrade, CarStatsUI& carStatsUI,
                                CameraEffect& cameraEffect, NitroHandler& nitroHandler) {
  _playerInputService = &playerInputService;
  _audioService = &audioService;
  _powerUpgrade = &powerUpgrade;
  _carStatsUI = &carStatsUI;
  _cameraEffect = &cameraEffect;
  _nitroRequests = nitroHandler.NitroRequested().Connect([this](bool& fired) {
    if (!IsCanUseNitro()) return;
    IsNitroUsed();
    fired = true;
  });
  const UiTapTargets ui = FindUiTapTargets(world());
  _eventSystem = ui.eventSystem;
  _graphicRaycaster = ui.graphicRaycaster;
}

void DragCarMovement::Awake() { InputSubscription(); }

void DragCarMovement::OnDestroy() { InputUnSubscription(); }

void DragCarMovement::InputSubscription() {
  // A shift request lasts exactly the frame of the press: the press's false clears it.
  _mouseButtonDownSubscription = _playerInputService->onMouseButtonDown().Subscribe(
      [this](bool isDown) { _isGearChange = isDown && !IsUiTap(_eventSystem, _graphicRaycaster); });
  _mouseButtonUpSubscription =
      _playerInputService->onMouseButtonUp().Subscribe([this](bool) { _isAccelerating = false; });
  _mouseButtonSubscription = _playerInputService->onMouseButton().Subscribe(
      [this](bool isHeld) { _isAccelerating = isHeld; });
}

void DragCarMovement::InputUnSubscription() {
  _mouseButtonUpSubscription.Dispose();
  _mouseButtonDownSubscription.Dispose();
}

bool DragCarMovement::IsUiTap(engine::ui::EventSystem* eventSystem,
                              engine::ui::GraphicRaycaster* graphicRaycaster) const {
  return tl::IsUiTap(eventSystem, graphicRaycaster);
}

void DragCarMovement::SetInitialZones() {
  _greenZoneMin = kFirstGreenZoneMin;
  _greenZoneMax = kFirstGreenZoneMax;
  _redZoneMin = kFirstRedZoneMin;
  _redZoneMax = kFirstRedZoneMax;
}

void DragCarMovement::SetBaseColorValue(float value) { _baseColorValue = value; }

void DragCarMovement::SetSpoilerValue(float value) { _spoilerValue = value; }

void DragCarMovement::SetTiresValue(float value) { _tiresValue = value; }

bool DragCarMovement::IsCanUseNitro() const { return _isCanUseNitro; }

void DragCarMovement::IsNitroUsed() {
  _nitroFired.Invoke();
  _cameraEffect->ChangeFow(kNitroFieldOfView);
  _isCanUseNitro = false;
  _nitroBoost = kNitroBoost;
  _carEffectHolder->EnableAntiLag();
}

float DragCarMovement::GetCurrentSpeedForUi() const { return _currentSpeed * CarInfo::kKmhPerUnit; }

int DragCarMovement::GetCurrentGear() const { return _currentGear + 1; }

int DragCarMovement::GetAllGearsLenght() const {
  return static_cast<int>(_carInfo->allGears.size());
}

float DragCarMovement::GetCurrentRpm() const { return _currentRpm; }

float DragCarMovement::GetMaxRpm() const { return MaxRpm; }

float DragCarMovement::GearTopSpeed() const {
  const float powerTermKmh = kPowerLevelSpeedKmh * static_cast<float>(_powerUpgrade->powerLevel());
  return (powerTermKmh + static_cast<float>(_carInfo->allGears[_currentGear].maxTransferSpeed)) /
         CarInfo::kKmhPerUnit;
}

DragRun::Launch DragCarMovement::BeginRun() {
  _lastGearChangeTime = Time::timeAsDouble();
  _previousSpeed = 0;
  _initialRpm = kLaunchRpm;
  _currentRpm = kLaunchRpm;
  // About 75.4 % of the first gear's plain top speed.
  float initialSpeed = (kLaunchRpm - MinRpm) *
                       static_cast<float>(_carInfo->allGears[_currentGear].maxTransferSpeed) /
                       kRpmSpan / CarInfo::kKmhPerUnit;
  if (initialSpeed == 0) {
    initialSpeed = kLaunchSpeedWhenStanding;
  } else if (initialSpeed >= GearTopSpeed()) {
    initialSpeed -= kLaunchSpeedMargin;
  }
  // Granted after the race loop has started, so that the loop's first acceleration step, in the
  // frame the launch second ends, still has it, as every shift boost has its last one.
  if (std::exchange(_isStartInGreenZone, false)) StartCoroutine(GreenZoneBoostRoutine());
  _isCanUseNitro = true;
  return {initialSpeed, _initialRpm + kLaunchRevUp, _initialRpm - kLaunchRevDrop};
}

void DragCarMovement::DriveStep() {
  const float torqueFactor = _carInfo->torqueCurve.Evaluate(_currentRpm / MaxRpm);
  const float torqueStrength =
      DragDrive::TorqueStrength(*_carInfo->carStats, _powerUpgrade->powerUpgradeValue());
  _currentSpeed += _tiresValue * _spoilerValue * _baseColorValue * Time::deltaTime() * _nitroBoost *
                   _greenZoneBoost * torqueFactor * torqueStrength *
                   (GearTopSpeed() - _currentSpeed);
  _currentRpm = DragDrive::Rpm(_currentSpeed, GearTopSpeed());
  const float rpm = _currentRpm;
  _speedChanged.Invoke(_currentSpeed * CarInfo::kKmhPerUnit);

  ShowZoneGlow(rpm);
  if (IsInGreenZone(rpm)) ShowShiftHint(rpm);

  // A press that cannot shift now is dropped, not kept for later. The new gear's engine speed
  // shows from the next frame on.
  const bool hasHigherGear = _currentGear < GetAllGearsLenght() - 1;
  if (_isGearChange && hasHigherGear && Time::HasElapsed(_lastGearChangeTime, GearChangeDelay) &&
      _currentRpm >= kMinShiftRpm) {
    _cameraEffect->ChangeGearEffect();
    _previousSpeed = _currentSpeed;
    JudgeShift(rpm);
    ++_currentGear;
    _lastGearChangeTime = Time::timeAsDouble();
    RecalculateGreenZone();
  }

  if (!_isAtMaxRpm && _currentRpm >= MaxRpm) {
    _isAtMaxRpm = true;
    _currentRpm -= kLimiterCut;
  } else if (_isAtMaxRpm && _currentRpm <= MaxRpm) {
    _isAtMaxRpm = false;
  }
  _currentRpm = engine::Mathf::Clamp(_currentRpm, MinRpm, MaxRpm);

  if (_currentSpeed < _previousSpeed) {
    _currentSpeed = _previousSpeed;
  } else {
    _currentSpeed = std::min(_currentSpeed, GearTopSpeed());
  }
}

float DragCarMovement::SoundRpmOffset() const { return kSoundRpmOffset; }

void DragCarMovement::OnFinish() {
  _runFinished.Invoke();
  _cameraEffect->ChangeFow(kNormalFieldOfView);
  _carEffectHolder->DisableAntiLag();
  _isCanUseNitro = false;
  _nitroBoost = 1;
}

void DragCarMovement::OnReset() { SetInitialZones(); }

bool DragCarMovement::IsInGreenZone(float rpm) const {
  return _greenZoneMin <= rpm && rpm <= _greenZoneMax;
}

bool DragCarMovement::IsInRedZone(float rpm) const {
  return _redZoneMin <= rpm && rpm <= _redZoneMax;
}

void DragCarMovement::ShowZoneGlow(float rpm) {
  // The red band encloses the green zone: green is asked for last so that it wins.
  if (IsInRedZone(rpm)) _carStatsUI->SetGlowColor(kRedGlow);
  if (IsInGreenZone(rpm)) _carStatsUI->SetGlowColor(kGreenGlow);
  if (!IsInRedZone(rpm) && !IsInGreenZone(rpm)) _carStatsUI->SetGlowColor(kWhiteGlow);
}

void DragCarMovement::ShowShiftHint(float rpm) {
  if (rpm - kShiftHintMargin >= _greenZoneMin && rpm <= _greenZoneMax && !_isTutorial) {
    _isTutorial = true;
    _hintPointReached.Invoke(_currentGear <= kLastHintedGear ? DragHint::ShiftDueInEarlyGear
                                                             : DragHint::ShiftDue);
  }
}

void DragCarMovement::JudgeShift(float rpm) {
  if (IsInGreenZone(rpm)) {
    _greenZoneRoutine = StartCoroutine(GreenZoneBoostRoutine());
    _audioService->PlayGoodSwitchClip();
  } else if (!IsInRedZone(rpm)) {
    _cameraEffect->StartShake();
    _carEffectHolder->EnableHoodDust();
    _audioService->PlayBadSwitchClip();
  }
}

engine::Routine DragCarMovement::GreenZoneBoostRoutine() {
  // Boosts are neither cancelled nor extended: the first one to end resets the multiplier.
  _greenZoneBoost = kGreenZoneBoost;
  co_await engine::WaitForSeconds{kGreenZoneBoostSeconds};
  _greenZoneBoost = 1;
}

void DragCarMovement::RecalculateGreenZone() {
  const float idealRpmToShift = kIdealShiftShare * MaxRpm;
  _greenZoneMin = idealRpmToShift - kGreenZoneHalfWidth;
  _greenZoneMax = idealRpmToShift + kGreenZoneHalfWidth;
  _redZoneMin = idealRpmToShift - kRedZoneHalfWidth;
  _redZoneMax = idealRpmToShift + kRedZoneHalfWidth;
  _greenZoneChanged.Invoke(idealRpmToShift, MinRpm, MaxRpm);
}

void DragCarMovement::SetStateToTutorial(bool value) { StartCoroutine(SetStateWithDelay(value)); }

engine::Routine DragCarMovement::SetStateWithDelay(bool value) {
  co_await engine::WaitForSeconds{kTutorialRearmSeconds};
  _isTutorial = value;
}

void DragCarMovement::StartPreStartMiniGameRoutine() {
  _preStartMiniGameRoutine = StartCoroutine(PreStartMiniGameRoutine());
}

engine::Routine DragCarMovement::PreStartMiniGameRoutine() {
  for (;;) {
    _hintPointReached.Invoke(DragHint::RevvingBeforeStart);
    if (!_isAccelerating || IsUiTap(_eventSystem, _graphicRaycaster)) {
      // Idling: the engine falls to idle and bounces on it.
      _currentRpm += _isAtMinRpm ? kBounceStep : -kIdleDropStep;
      if (!_isAtMinRpm && _currentRpm <= MinRpm) {
        _isAtMinRpm = true;
      } else if (_isAtMinRpm && _currentRpm >= MinRpm) {
        _isAtMinRpm = false;
      }
    } else {
      // Revving: the engine climbs to the limiter and bounces off it.
      _currentRpm += _isAtMaxRpm ? -kBounceStep : kRevUpStep;
      if (!_isAtMaxRpm && _currentRpm >= MaxRpm) {
        _isAtMaxRpm = true;
      } else if (_isAtMaxRpm && _currentRpm <= MaxRpm) {
        _isAtMaxRpm = false;
      }
    }
    ShowZoneGlow(_currentRpm);
    _currentRpm = engine::Mathf::Clamp(_currentRpm, MinRpm, MaxRpm);
    _initialRpm = _currentRpm;
    co_await engine::NextFrame{};
  }
}

void DragCarMovement::StopPreStartMiniGameRoutine() {
  StopCoroutine(_preStartMiniGameRoutine);
  _hintPointReached.Invoke(DragHint::StartGiven);
  _isAtMaxRpm = false;
  _isAtMinRpm = false;
  // A start with the needle in the green zone grants the boost with the start (StartMoveRoutine).
  _isStartInGreenZone = IsInGreenZone(_currentRpm);
}

void DragCarMovement::WriteSnapshot(nlohmann::json& game) const {
  game["drag"]["player"] = {
      {"speed", _currentSpeed},
      {"rpm", _currentRpm},
      {"gear", _currentGear + 1},
      {"nitroBoost", _nitroBoost},
      {"canUseNitro", _isCanUseNitro},
      {"greenZoneBoost", _greenZoneBoost},
      {"greenZoneMin", _greenZoneMin},
      {"greenZoneMax", _greenZoneMax},
      {"paused", _isOnPause},
      // What the tires, spoiler and base colour multiply each frame's speed gain by.
      {"tuningGain", _tiresValue * _spoilerValue * _baseColorValue},
  };
  // What the power upgrade changes, once a car is loaded: the torque in force and the current
  // gear's top speed (internal units).
  if (!_carInfo) return;
  game["drag"]["player"]["torque"] =
      static_cast<float>(_carInfo->carStats->maxTorque) + _powerUpgrade->powerUpgradeValue();
  game["drag"]["player"]["topSpeed"] = GearTopSpeed();
}

}  // namespace tl
