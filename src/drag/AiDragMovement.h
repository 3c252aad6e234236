// Drives the AI opponent in a drag race with the player's acceleration law but none of its
// extras: no power upgrade, tuning, boost or nitro, no rev limiter and no floor at the last
// shift. It launches gently (up to 5 units of speed in the first second) and shifts up by itself
// at 6000 RPM, so its strength comes only from the opponent template's data, chiefly its torque.
#pragma once

#include <nlohmann/json.hpp>

#include "drag/DragCarModelHolder.h"
#include "drag/DragDrive.h"
#include "engine/Component.h"
#include "shared/SnapshotSource.h"

namespace engine {
class EngineSound;
class Transform;
}  // namespace engine

namespace tl {

class AudioService;
class CarEffectHolder;
class CarInfo;
class CarModel;
class CarModelAnimator;
class UiController;

class AiDragMovement : public engine::Behaviour<AiDragMovement>,
                       public DragCarModelHolder,
                       public SnapshotSource {
 public:
  static constexpr float DecelerationFactor = 30;  // speed lost per second after the finish
  static constexpr float MaxRpm = DragDrive::kMaxRpm;
  static constexpr float MinRpm = DragDrive::kMinRpm;

  void Construct(AudioService& audioService, UiController& uiController);

  // The start signal: the launch second, then the race loop.
  void StartMoveRoutine(engine::Transform& startLine, engine::Transform& finishLine);
  // The opponent reached the finish: it coasts to a stop.
  void StopMoveRoutine();
  void StartDecelerationRoutine();
  void StartSoundRoutine();
  void StopSoundRoutine();
  // Race teardown: first gear, standing still. The engine speed is kept; the next launch blends
  // from it.
  void ResetValues();
  // While paused the opponent keeps its speed but does not move forward in the race loop.
  void SetPause(bool value);
  // The share of the start-to-finish distance covered, to the opponent's progress bar.
  void UiBarCalculations(float totalDistance);

  float currentSpeed() const { return _currentSpeed; }  // internal units
  float currentRpm() const { return _currentRpm; }
  int currentGear() const { return _currentGear; }  // index, first gear = 0
  bool isOnPause() const { return _isOnPause; }

  void WriteSnapshot(nlohmann::json& game) const override;

 private:
  engine::Routine MoveRoutine();
  engine::Routine WheelSpinRoutine();
  engine::Routine DecelerationRoutine();
  engine::Routine SoundRoutine();

  float GearTopSpeed() const;

  UiController* _uiController = nullptr;
  engine::Transform* _startLine = nullptr;
  engine::Transform* _finishLine = nullptr;
  engine::RoutineHandle _dragMovementRoutine;
  engine::RoutineHandle _soundRoutine;
  float _currentSpeed = 0;  // internal units
  float _currentRpm = 0;
  int _currentGear = 0;        // index into CarInfo::allGears
  bool _isGearChange = false;  // the opponent shifts by itself and takes no requests
  bool _isOnPause = false;
};

}  // namespace tl
