// Runs one drag race from set-up to result. It places a random strip of the league, the
// league's car and the coming opponent, lets the player rev until a tap outside the UI starts
// "3", "2", "1", "Go!", releases both cars when "Go!" clears, watches both reach the finish,
// times them in game time and publishes both times for the end-of-race screen. StopDragRace
// tears the race down before drift mode resumes. What the HUD shows on the way (the countdown,
// whether the bars take taps) is published too; the screens above subscribe.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reactive.h"
#include "shared/SnapshotSource.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class EventSystem;
class GraphicRaycaster;
}  // namespace ui
}  // namespace engine

namespace tl {

class AiDragMovement;
class CameraFollow;
class CarModel;
struct CarStats;
class DragCarMovement;
class DragEnvironment;
class LeagueControlService;
class ModelLoader;
class RenderingSettings;

// Where a drag race stands; set by the race flow at each step, never worked out from what the
// screen shows.
enum class DragRaceState { Idle, WaitingForTap, Countdown, Racing, WaitingForOpponent, Result };

class DragRaceController : public engine::Behaviour<DragRaceController>, public SnapshotSource {
 public:
  static void DescribeFields(engine::Fields<DragRaceController>& fields);
  // A car has finished once it is this close to the finish point.
  static constexpr float kFinishDistance = 2;
  static constexpr int kCountdownFrom = 3;

  engine::GameObject* environment = nullptr;  // parent of the strip; active only during a race
  engine::Transform* startAi = nullptr;
  engine::Transform* startLine = nullptr;
  engine::Transform* finishLine = nullptr;  // moved onto each strip's finish point

  void Construct(DragCarMovement& dragCarMovement, ModelLoader& modelLoader,
                 AiDragMovement& aiDragMovement, RenderingSettings& renderingSettings,
                 LeagueControlService& leagueControlService, CameraFollow& cameraFollow);

  // The race is set up and its cars placed.
  engine::Sink<> RaceStarted() { return _raceStarted.sink(); }
  // The player's car model for this race is in place (its tuning parts may go on).
  engine::Sink<> PlayerCarLoaded() { return _playerCarLoaded.sink(); }
  // "3", "2", "1", "Go!", then "" at the start signal.
  engine::Sink<const std::string&> CountdownChanged() { return _countdownChanged.sink(); }
  // True from the start signal until both cars are in; false then.
  engine::Sink<bool> RaceRunningChanged() { return _raceRunningChanged.sink(); }
  // A second after both cars are in: the player's and the opponent's times in seconds, and
  // aiTime − playerTime (a tie, 0, is the player's win).
  engine::Sink<float, float, float> RaceFinished() { return _raceFinished.sink(); }
  // StopDragRace has torn the race down.
  engine::Sink<> RaceStopped() { return _raceStopped.sink(); }

  void StartDragRace();
  void StopDragRace();
  void StartRace();
  // The coming opponent's template stats; writing them changes every later copy of it.
  CarStats& GetNextAiCarStats() const;
  float GetCurrentAiTorque() const;
  CarModel* GetCurrentCarModel() const { return _carModel; }
  void StartCheckFinishRoutine();
  void StopCheckFinishRoutine();
  void FinishAiRace();
  void DestroyPreviousEnvironment();

  DragRaceState state() const { return _state; }
  float playerTime() const { return _playerTime; }
  float aiTime() const { return _aiTime; }

  void WriteSnapshot(nlohmann::json& game) const override;

 private:
  void AsyncDragEnvironmentLoad();
  void AsyncPlayerModelLoad();
  void AsyncAiModelLoad();
  engine::Routine CountdownAndStart();
  engine::Routine CheckFinishRoutine();
  engine::Routine FinishRace();

  void ShowCountdown(std::string text);

  engine::Event<> _raceStarted;
  engine::Event<> _playerCarLoaded;
  engine::Event<const std::string&> _countdownChanged;
  engine::Event<bool> _raceRunningChanged;
  engine::Event<float, float, float> _raceFinished;
  engine::Event<> _raceStopped;
  engine::Subject<engine::Unit> _environmentLoadedSubject;
  engine::Subject<engine::Unit> _carAiModelLoadedSubject;
  engine::Subject<engine::Unit> _carModelLoadedSubject;
  LeagueControlService* _leagueControlService = nullptr;
  DragEnvironment* _currentDragEnvironment = nullptr;
  RenderingSettings* _renderingSettings = nullptr;
  DragCarMovement* _dragCarMovement = nullptr;
  AiDragMovement* _aiDragMovement = nullptr;
  CameraFollow* _cameraFollow = nullptr;
  ModelLoader* _modelLoader = nullptr;
  CarModel* _carModel = nullptr;
  engine::ui::GraphicRaycaster* _graphicRaycaster = nullptr;
  engine::ui::EventSystem* _eventSystem = nullptr;
  engine::RoutineHandle _checkFinishRoutine;
  std::string _countdownShown;
  float _playerTime = 0;
  double _startTime = 0;  // game time of the start signal
  float _aiTime = 0;
  int _countdownValue = kCountdownFrom;
  bool _isAiFinished = false;
  DragRaceState _state = DragRaceState::Idle;
};

}  // namespace tl
