// One drag run of a car, shared by the player's car and the AI opponent: the start signal, the
// launch second, the race loop, the coast to a stop after the finish, the engine sound, pause,
// reset and the progress bar. Each car plugs in its launch targets and its drive law (DriveStep);
// DragDrive holds the maths both laws use.
//
// Two clocks: acceleration uses the frame's game time, while the car moves speed × the fixed
// physics step once per rendered frame.
#pragma once

#include "drag/DragCarModelHolder.h"
#include "drag/DragDrive.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class Transform;
}

namespace tl {

class DragRun : public engine::Component, public DragCarModelHolder {
 public:
  static constexpr float MinRpm = DragDrive::kMinRpm;
  static constexpr float MaxRpm = DragDrive::kMaxRpm;
  static constexpr float DecelerationFactor = 30;  // speed lost per second after the finish

  // The start signal: the launch second, then the race loop.
  void StartMoveRoutine(engine::Transform& startLine, engine::Transform& finishLine);
  // The finish: the race loop ends and the car coasts to a stop.
  void StopMoveRoutine();
  void StartDecelerationRoutine();
  // Feeds the engine sound from model load to race teardown.
  void StartSoundRoutine();
  void StopSoundRoutine();
  // Race teardown: first gear, standing still.
  void ResetValues();
  // While paused the car keeps its speed but the race loop does not move it forward.
  void SetPause(bool value);
  // The share of the start-to-finish distance covered, published for the car's progress bar.
  void UiBarCalculations(float totalDistance);
  // The share covered (0 at the start line, 1 at the finish), once a frame of the race loop.
  engine::Sink<float> ProgressChanged() { return _progressChanged.sink(); }

  float currentSpeed() const { return _currentSpeed; }  // internal units
  float currentRpm() const { return _currentRpm; }
  int currentGear() const { return _currentGear; }  // index, first gear = 0
  bool isOnPause() const { return _isOnPause; }

 protected:
  // Where the launch second takes the car: its speed, and its engine speed, which turns to
  // `rpmAfterPeak` once reached.
  struct Launch {
    float speed;
    float rpm;
    float rpmAfterPeak;
  };
  // The start signal's own step, before the launch: sets up the run, says where the launch goes.
  virtual Launch BeginRun() = 0;
  // One frame of the race loop: the drive law moves speed, engine speed and gear.
  virtual void DriveStep() = 0;
  // How far above the engine speed the engine sound is pitched.
  virtual float SoundRpmOffset() const = 0;
  // The finish, after the race loop has stopped: whatever the car undoes.
  virtual void OnFinish() {}
  // Race teardown, after speed and gear are reset.
  virtual void OnReset() {}

  engine::Transform* _startLine = nullptr;
  engine::Transform* _finishLine = nullptr;
  engine::RoutineHandle _dragMovementRoutine;
  engine::RoutineHandle _soundRoutine;
  float _currentSpeed = 0;  // internal units
  float _currentRpm = 0;
  int _currentGear = 0;  // index into CarInfo::allGears
  bool _isOnPause = false;

 private:
  engine::Event<float> _progressChanged;

  engine::Routine MoveRoutine();
  engine::Routine WheelSpinRoutine(Launch launch);
  engine::Routine DecelerationRoutine();
  engine::Routine SoundRoutine();
};

}  // namespace tl
