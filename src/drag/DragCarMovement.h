// Drives the player's car in a drag race, along the forward axis of its scene object. The race
// controller hands it each freshly loaded car model, starts the pre-start rev game, releases the
// car at the start signal and stops it at the finish, where it coasts to a stop.
//
// The model is tuned for feel rather than physics: the speed closes in on the current gear's top
// speed exponentially, scaled by the torque curve, the car's stats, the power upgrade and the
// tuning, nitro and green-zone multipliers; the engine speed follows from the speed as a share of
// the gear's top. The first second after the start is a scripted launch. The player shifts up by
// tapping; each shift is judged against the green zone on the rev counter (a good one gives a
// short boost, a bad one a shake, hood dust and a bad sound), and the zone moves up after the
// first shift. Before the start, holding the finger revs the engine; a start with the needle in
// the green zone grants the boost as well.
//
// Two clocks: acceleration uses the frame's game time, while the car moves speed × the fixed
// physics step once per rendered frame.
#pragma once

#include <nlohmann/json.hpp>

#include "drag/DragCarModelHolder.h"
#include "drag/DragDrive.h"
#include "engine/Component.h"
#include "engine/Disposable.h"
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
class CameraEffect;
class CarEffectHolder;
class CarInfo;
class CarModel;
class CarModelAnimator;
class CarStatsUI;
class PlayerInputService;
class PowerUpgrade;
class TutorialControlService;
class UiController;

class DragCarMovement : public engine::Behaviour<DragCarMovement>,
                        public DragCarModelHolder,
                        public SnapshotSource {
 public:
  static constexpr float MinRpm = DragDrive::kMinRpm;
  static constexpr float MaxRpm = DragDrive::kMaxRpm;
  static constexpr float GearChangeDelay = 0.5f;   // seconds of game time between two shifts
  static constexpr float DecelerationFactor = 30;  // speed lost per second after the finish
  // Part of the drive model's tuning table; no operation reads them.
  static constexpr float AutoAcceleration = 100;
  static constexpr float AccelerationRate = 100;

  void Construct(UiController& uiController, PlayerInputService& playerInputService,
                 AudioService& audioService, PowerUpgrade& powerUpgrade, CarStatsUI& carStatsUI,
                 CameraEffect& cameraEffect, TutorialControlService& tutorialControlService);

  // The start signal: the launch second, then the race loop; nitro may be fired from now on.
  void StartMoveRoutine(engine::Transform& startLine, engine::Transform& finishLine);
  // The finish: the race loop ends, nitro and its effects are undone and the car coasts.
  void StopMoveRoutine();
  void StartDecelerationRoutine();
  // Feeds the engine sound from model load to race teardown.
  void StartSoundRoutine();
  void StopSoundRoutine();
  // Race teardown: first gear, standing still, the first gear's shift zones.
  void ResetValues();
  // While paused the car keeps its speed but does not move forward.
  void SetPause(bool value);

  // Tuning multipliers on acceleration: 1.05 while the matching part is on the drag car, else 1.
  void SetBaseColorValue(float value);
  void SetSpoilerValue(float value);
  void SetTiresValue(float value);

  bool IsCanUseNitro() const;
  // Fires the race's one nitro: ×1.2 on acceleration until the finish. The nitro button calls it
  // only while IsCanUseNitro holds.
  void IsNitroUsed();

  float GetCurrentSpeedForUi() const;  // shown km/h
  int GetCurrentGear() const;          // the shown gear, first gear = 1
  int GetAllGearsLenght() const;
  float GetCurrentRpm() const;
  float GetMaxRpm() const;
  // The share of the start-to-finish distance covered, to the player's progress bar.
  void UiBarCalculations(float totalDistance);

  // The pre-start rev game, from race set-up to the start signal.
  void StartPreStartMiniGameRoutine();
  void StopPreStartMiniGameRoutine();
  // Moves the shift zones to the ones of every gear after the first.
  void RecalculateGreenZone();
  // Re-arms (false) the tutorial's shift hint, 0.5 s of game time later.
  void SetStateToTutorial(bool value);
  // The zones include both ends; the red band encloses the green zone.
  bool IsInGreenZone(float rpm) const;
  bool IsInRedZone(float rpm) const;

  // What the dashboard and the tutorial read every frame.
  float currentSpeed() const { return _currentSpeed; }  // internal units
  float currentRpm() const { return _currentRpm; }
  int currentGear() const { return _currentGear; }  // index, first gear = 0
  bool isOnPause() const { return _isOnPause; }
  float greenZoneMin() const { return _greenZoneMin; }
  float greenZoneMax() const { return _greenZoneMax; }
  float redZoneMin() const { return _redZoneMin; }
  float redZoneMax() const { return _redZoneMax; }
  float greenZoneBoost() const { return _greenZoneBoost; }
  float nitroBoost() const { return _nitroBoost; }

  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InputSubscription();
  void InputUnSubscription();
  bool IsUiTap(engine::ui::EventSystem* eventSystem,
               engine::ui::GraphicRaycaster* graphicRaycaster) const;

  engine::Routine MoveRoutine();
  engine::Routine WheelSpinRoutine(float initialSpeed);
  engine::Routine DecelerationRoutine();
  engine::Routine SoundRoutine();
  engine::Routine PreStartMiniGameRoutine();
  engine::Routine GreenZoneBoostRoutine();
  engine::Routine SetStateWithDelay(bool value);

  float GearTopSpeed() const;  // with the power upgrade's term
  // Asks the rev-counter glow for the colour of the zone `rpm` is in.
  void ShowZoneGlow(float rpm);
  void ShowShiftHint(float rpm);
  void JudgeShift(float rpm);
  void SetInitialZones();

  // The zones of first gear, where every race starts.
  static constexpr float kFirstGreenZoneMin = 4900;
  static constexpr float kFirstGreenZoneMax = 5900;
  static constexpr float kFirstRedZoneMin = 4600;
  static constexpr float kFirstRedZoneMax = 6100;

  engine::Disposable _mouseButtonUpSubscription;
  engine::Disposable _mouseButtonDownSubscription;
  engine::Disposable _mouseButtonSubscription;  // held; lives as long as the service
  CameraEffect* _cameraEffect = nullptr;
  TutorialControlService* _tutorialControlService = nullptr;
  PlayerInputService* _playerInputService = nullptr;
  PowerUpgrade* _powerUpgrade = nullptr;
  UiController* _uiController = nullptr;
  CarStatsUI* _carStatsUI = nullptr;
  engine::ui::GraphicRaycaster* _graphicRaycaster = nullptr;
  engine::ui::EventSystem* _eventSystem = nullptr;
  engine::Transform* _startLine = nullptr;
  engine::Transform* _finishLine = nullptr;
  engine::RoutineHandle _preStartMiniGameRoutine;
  engine::RoutineHandle _dragMovementRoutine;
  engine::RoutineHandle _soundRoutine;
  engine::RoutineHandle _greenZoneRoutine;
  engine::RoutineHandle _redZoneRoutine;  // never started: the red band has no effect of its own
  float _greenZoneMin = kFirstGreenZoneMin;
  float _greenZoneMax = kFirstGreenZoneMax;
  float _redZoneMin = kFirstRedZoneMin;
  float _redZoneMax = kFirstRedZoneMax;
  float _baseColorValue = 1;
  float _spoilerValue = 1;
  float _tiresValue = 1;
  float _nitroBoost = 1;
  float _greenZoneBoost = 1;
  double _lastGearChangeTime = 0;  // game time of the start signal or the last shift
  float _currentSpeed = 0;         // internal units
  float _initialRpm = 0;           // the launch's reference
  float _currentRpm = 0;
  int _currentGear = 0;              // index into CarInfo::allGears
  bool _isStartInGreenZone = false;  // the rev game ended in green: the start boost is due
  bool _isTutorial = false;
  bool _isOnPause = false;
  bool _isCanUseNitro = false;
  bool _isAccelerating = false;
  bool _isGearChange = false;  // a press outside the UI in this frame
  bool _isAtMaxRpm = false;
  bool _isAtMinRpm = false;
};

}  // namespace tl
