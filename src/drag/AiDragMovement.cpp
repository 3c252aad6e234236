#include "drag/AiDragMovement.h"

#include "car/CarEffectHolder.h"
#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "car/CarModelAnimator.h"
#include "engine/GameObject.h"
#include "engine/GameTimer.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/EngineSound.h"
#include "progression/UiController.h"
#include "screens/AudioService.h"

namespace tl {

namespace {

using engine::Time;

constexpr float kAutoShiftRpm = 6000;
constexpr float kLaunchSeconds = 1;
constexpr float kLaunchSpeed = 5;
constexpr float kLaunchRpm = 3300;
// The opponent's engine sound is pitched a little lower above its engine speed than the player's.
constexpr float kSoundRpmOffset = 1000;

}  // namespace

void AiDragMovement::Construct(AudioService& audioService, UiController& uiController) {
  _audioService = &audioService;
  _uiController = &uiController;
}

void AiDragMovement::StartMoveRoutine(engine::Transform& startLine, engine::Transform& finishLine) {
  _startLine = &startLine;
  _finishLine = &finishLine;
  _dragMovementRoutine = StartCoroutine(MoveRoutine());
}

void AiDragMovement::StopMoveRoutine() {
  StopCoroutine(_dragMovementRoutine);
  StartDecelerationRoutine();
}

void AiDragMovement::StartDecelerationRoutine() { StartCoroutine(DecelerationRoutine()); }

void AiDragMovement::StartSoundRoutine() { _soundRoutine = StartCoroutine(SoundRoutine()); }

void AiDragMovement::StopSoundRoutine() { StopCoroutine(_soundRoutine); }

void AiDragMovement::ResetValues() {
  _currentGear = 0;
  _currentSpeed = 0;
}

void AiDragMovement::SetPause(bool value) { _isOnPause = value; }

void AiDragMovement::UiBarCalculations(float totalDistance) {
  const float covered = glm::distance(_startLine->position(), transform().position());
  _uiController->SetProgressToOpponentDragBar(covered / totalDistance);
}

float AiDragMovement::GearTopSpeed() const {
  return DragDrive::PlainGearTopSpeed(*_carInfo, _currentGear);
}

engine::Routine AiDragMovement::MoveRoutine() {
  _carModelAnimator->StartDrag();
  const float totalDistance = glm::distance(_startLine->position(), _finishLine->position());
  StartCoroutine(WheelSpinRoutine());
  co_await engine::WaitForSeconds{kLaunchSeconds};

  for (;;) {
    UiBarCalculations(totalDistance);
    const float torqueFactor = _carInfo->torqueCurve.Evaluate(_currentRpm / MaxRpm);
    _currentSpeed += Time::deltaTime() * torqueFactor *
                     DragDrive::TorqueStrength(*_carInfo->carStats, 0) *
                     (GearTopSpeed() - _currentSpeed);
    const float rpm = DragDrive::Rpm(_currentSpeed, GearTopSpeed());
    // One gear a frame at most, with no delay between shifts; the drop shows a frame later.
    if (rpm >= kAutoShiftRpm && _currentGear < static_cast<int>(_carInfo->allGears.size()) - 1) {
      ++_currentGear;
    }
    _currentRpm = engine::Mathf::Clamp(rpm, MinRpm, MaxRpm);
    _currentSpeed = engine::Mathf::Clamp(_currentSpeed, 0, GearTopSpeed());
    if (!_isOnPause) DragDrive::MoveForward(transform(), _currentSpeed);
    co_await engine::NextFrame{};
  }
}

engine::Routine AiDragMovement::WheelSpinRoutine() {
  const engine::GameTimer launch;
  const float startSpeed = _currentSpeed;
  const float startRpm = _currentRpm;
  _carEffectHolder->EnableSmoke();
  for (;;) {
    if (launch.HasElapsed(kLaunchSeconds)) {
      _carEffectHolder->DisableSmoke();
      co_return;
    }
    const float t = launch.Progress(kLaunchSeconds);
    _currentSpeed = startSpeed + (kLaunchSpeed - startSpeed) * t;
    _currentRpm = startRpm + t * (kLaunchRpm - startRpm);
    // The launch moves the car even while the race is paused.
    DragDrive::MoveForward(transform(), _currentSpeed);
    _currentSpeed = engine::Mathf::Clamp(_currentSpeed, 0, kLaunchSpeed);
    co_await engine::NextFrame{};
  }
}

engine::Routine AiDragMovement::DecelerationRoutine() {
  for (;;) {
    if (_currentRpm < DragDrive::kCoastEndRpm) {
      _carModelAnimator->StopDrag();
      co_return;
    }
    _currentRpm = DragDrive::CoastStep(_currentSpeed, GearTopSpeed(), DecelerationFactor);
    _engineSound->rpm = _currentRpm;
    DragDrive::MoveForward(transform(), _currentSpeed);
    co_await engine::NextFrame{};
  }
}

engine::Routine AiDragMovement::SoundRoutine() {
  if (_currentRpm == 0) _currentRpm = MinRpm;
  for (;;) {
    _engineSound->rpm = _currentRpm + kSoundRpmOffset;
    co_await engine::NextFrame{};
  }
}

void AiDragMovement::WriteSnapshot(nlohmann::json& game) const {
  game["drag"]["ai"] = {
      {"speed", _currentSpeed},
      {"rpm", _currentRpm},
      {"gear", _currentGear + 1},
      {"paused", _isOnPause},
  };
}

}  // namespace tl
