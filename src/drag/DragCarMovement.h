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
// The run itself (launch, race loop, coast, sound, pause, reset) is DragRun's.
#pragma once

#include <nlohmann/json.hpp>

#include "drag/DragRun.h"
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
class NitroHandler;
class PlayerInputService;
class PowerUpgrade;

// The moments of a run the tutorial points at.
enum class DragHint {
  RevvingBeforeStart,   // every frame of the pre-start rev game
  StartGiven,           // the start signal ended the rev game
  ShiftDueInEarlyGear,  // the needle is well inside the green zone in one of the first five gears
  ShiftDue,             // the same in a higher gear
};

class DragCarMovement : public engine::Behaviour<DragCarMovement, DragRun>, public SnapshotSource {
 public:
  static constexpr float GearChangeDelay = 0.5f;  // seconds of game time between two shifts

  // Answers the nitro button's requests (IsCanUseNitro, then IsNitroUsed).
  void Construct(PlayerInputService& playerInputService, AudioService& audioService,
                 PowerUpgrade& powerUpgrade, CarStatsUI& carStatsUI, CameraEffect& cameraEffect,
                 NitroHandler& nitroHandler);

  // What the race's dashboard and the tutorial show, published as it happens.
  engine::Sink<> NitroFired() { return _nitroFired.sink(); }
  engine::Sink<float> SpeedChanged() { return _speedChanged.sink(); }  // km/h, each race frame
  engine::Sink<> RunFinished() { return _runFinished.sink(); }  // nitro and speed effects end
  // The ideal shift engine speed and the needle's range, when the zones move after first gear.
  engine::Sink<float, float, float> GreenZoneChanged() { return _greenZoneChanged.sink(); }
  engine::Sink<DragHint> HintPointReached() { return _hintPointReached.sink(); }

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

  // What the dashboard and the tutorial read every frame, beside the run's speed, engine speed,
  // gear and pause.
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
  // The start signal: nitro may be fired from now on; the race loop sets its launch engine speed.
  Launch BeginRun() override;
  void DriveStep() override;
  float SoundRpmOffset() const override;
  // Nitro and its effects are undone.
  void OnFinish() override;
  // The first gear's shift zones.
  void OnReset() override;

 private:
  void InputSubscription();
  void InputUnSubscription();
  bool IsUiTap(engine::ui::EventSystem* eventSystem,
               engine::ui::GraphicRaycaster* graphicRaycaster) const;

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
  engine::Disposable _nitroRequests;
  engine::Event<> _nitroFired;
  engine::Event<float> _speedChanged;
  engine::Event<> _runFinished;
  engine::Event<float, float, float> _greenZoneChanged;
  engine::Event<DragHint> _hintPointReached;
  CameraEffect* _cameraEffect = nullptr;
  PlayerInputService* _playerInputService = nullptr;
  PowerUpgrade* _powerUpgrade = nullptr;
  CarStatsUI* _carStatsUI = nullptr;
  engine::ui::GraphicRaycaster* _graphicRaycaster = nullptr;
  engine::ui::EventSystem* _eventSystem = nullptr;
  engine::RoutineHandle _preStartMiniGameRoutine;
  engine::RoutineHandle _greenZoneRoutine;
  float _greenZoneMin = kFirstGreenZoneMin;
  float _greenZoneMax = kFirstGreenZoneMax;
  float _redZoneMin = kFirstRedZoneMin;
  float _redZoneMax = kFirstRedZoneMax;
  float _baseColorValue = 1;
  float _spoilerValue = 1;
  float _tiresValue = 1;
  float _nitroBoost = 1;
  float _greenZoneBoost = 1;
  double _lastGearChangeTime = 0;    // game time of the start signal or the last shift
  float _previousSpeed = 0;          // at the run's last shift: the car never falls below it
  float _initialRpm = 0;             // the launch's reference
  bool _isStartInGreenZone = false;  // the rev game ended in green: the start boost is due
  bool _isTutorial = false;
  bool _isCanUseNitro = false;
  bool _isAccelerating = false;
  bool _isGearChange = false;  // a press outside the UI in this frame
  bool _isAtMaxRpm = false;
  bool _isAtMinRpm = false;
};

}  // namespace tl
