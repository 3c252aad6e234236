/*
 * Drives a car down the strip with coroutines that pass the same speed and engine speed along.
 * StartMoveRoutine gets the launch targets from BeginRun, ramps towards them for a second, then
 * calls DriveStep once a frame until StopMoveRoutine starts the coast. The sound routine runs
 * beside these and reads the engine speed they leave.
 */
#include "drag/DragRun.h"

#include <glm/glm.hpp>

#include "car/CarEffectHolder.h"
#include "car/CarInfo.h"
#include "car/CarModelAnimator.h"
#include "engine/GameTimer.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/audio/EngineSound.h"

namespace tl {

namespace {
constexpr float kLaunchSeconds = 1;
}  // namespace

void DragRun::StartMoveRoutine(engine::Transform& startLine, engine::Transform& finishLine) {
  _startLine = &startLine;
  _finishLine = &finishLine;
  _dragMovementRoutine = StartCoroutine(MoveRoutine());
}

void DragRun::StopMoveRoutine() {
  // The loop is stopped first so that no later DriveStep can overwrite what OnFinish undoes; the
  // coast then begins from the speed and engine speed left behind.
  StopCoroutine(_dragMovementRoutine);
  OnFinish();
  StartDecelerationRoutine();
}

void DragRun::StartDecelerationRoutine() { StartCoroutine(DecelerationRoutine()); }

void DragRun::StartSoundRoutine() { _soundRoutine = StartCoroutine(SoundRoutine()); }

void DragRun::StopSoundRoutine() { StopCoroutine(_soundRoutine); }

void DragRun::ResetValues() {
  _currentGear = 0;
  _currentSpeed = 0;
  OnReset();
}

void DragRun::SetPause(bool value) { _isOnPause = value; }

void DragRun::UiBarCalculations(float totalDistance) {
  const float covered = glm::distance(_startLine->position(), transform().position());
  _progressChanged.Invoke(covered / totalDistance);
}

engine::Routine DragRun::MoveRoutine() {
  _carModelAnimator->StartDrag();
  const float totalDistance = glm::distance(_startLine->position(), _finishLine->position());
  // BeginRun is evaluated before the spin routine exists, so the start values that routine
  // captures already include whatever BeginRun set.
  StartCoroutine(WheelSpinRoutine(BeginRun()));
  // The launch writes speed and engine speed through its second; the loop takes over in the
  // frame the launch ends, so the car moves on every frame of the run.
  co_await engine::WaitForSeconds{kLaunchSeconds};
  for (;;) {
    UiBarCalculations(totalDistance);
    DriveStep();
    if (!_isOnPause) DragDrive::MoveForward(transform(), _currentSpeed);
    co_await engine::NextFrame{};
  }
}

engine::Routine DragRun::WheelSpinRoutine(Launch launch) {
  const engine::GameTimer spin;
  const float startSpeed = _currentSpeed;
  const float startRpm = _currentRpm;
  float targetRpm = launch.rpm;
  _carEffectHolder->EnableSmoke();
  for (;;) {
    if (spin.HasElapsed(kLaunchSeconds)) {
      _carEffectHolder->DisableSmoke();
      co_return;
    }
    const float t = spin.Progress(kLaunchSeconds);
    _currentSpeed = startSpeed + t * (launch.speed - startSpeed);
    _currentRpm = startRpm + t * (targetRpm - startRpm);
    // Starting at 6000 with a target of 5000 and 3000 after the peak, the first frame (t = 0)
    // already switches the target, and half-way through the launch the engine speed is 4500.
    if (_currentRpm >= targetRpm) targetRpm = launch.rpmAfterPeak;
    // The launch moves the car even while the race is paused.
    DragDrive::MoveForward(transform(), _currentSpeed);
    _currentSpeed = engine::Mathf::Clamp(_currentSpeed, 0, launch.speed);
    co_await engine::NextFrame{};
  }
}

engine::Routine DragRun::DecelerationRoutine() {
  for (;;) {
    // The coast ends on engine speed, not on car speed; ResetValues is what sets the speed to
    // zero.
    if (_currentRpm < DragDrive::kCoastEndRpm) {
      _carModelAnimator->StopDrag();
      co_return;
    }
    _currentRpm = DragDrive::CoastStep(
        _currentSpeed, DragDrive::PlainGearTopSpeed(*_carInfo, _currentGear), DecelerationFactor);
    _engineSound->rpm = _currentRpm;
    DragDrive::MoveForward(transform(), _currentSpeed);
    co_await engine::NextFrame{};
  }
}

engine::Routine DragRun::SoundRoutine() {
  if (_currentRpm == 0) _currentRpm = MinRpm;
  for (;;) {
    _engineSound->rpm = _currentRpm + SoundRpmOffset();
    co_await engine::NextFrame{};
  }
}

}  // namespace tl
