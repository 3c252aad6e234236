// Runs one drag race from set-up to result. It places a random strip of the league, the
// league's car and the coming opponent, lets the player rev until a tap outside the UI starts
// "3", "2", "1", "Go!", releases both cars when "Go!" clears, watches both reach the finish,
// times them in game time and hands both times to the end-of-race screen. StopDragRace tears
// the race down before drift mode resumes.
#pragma once

#include "engine/Component.h"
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
class CarTuningService;
class DragCarMovement;
class DragEnvironment;
class LeagueControlService;
class ModelLoader;
class RenderingSettings;
class UiController;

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
                 UiController& uiController, AiDragMovement& aiDragMovement,
                 RenderingSettings& renderingSettings, CarTuningService& carTuningService,
                 LeagueControlService& leagueControlService, CameraFollow& cameraFollow);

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

  engine::Subject<engine::Unit> _environmentLoadedSubject;
  engine::Subject<engine::Unit> _carAiModelLoadedSubject;
  engine::Subject<engine::Unit> _carModelLoadedSubject;
  LeagueControlService* _leagueControlService = nullptr;
  DragEnvironment* _currentDragEnvironment = nullptr;
  RenderingSettings* _renderingSettings = nullptr;
  CarTuningService* _carTuningService = nullptr;
  DragCarMovement* _dragCarMovement = nullptr;
  AiDragMovement* _aiDragMovement = nullptr;
  CameraFollow* _cameraFollow = nullptr;
  UiController* _uiController = nullptr;
  ModelLoader* _modelLoader = nullptr;
  CarModel* _carModel = nullptr;
  engine::ui::GraphicRaycaster* _graphicRaycaster = nullptr;
  engine::ui::EventSystem* _eventSystem = nullptr;
  engine::RoutineHandle _checkFinishRoutine;
  float _playerTime = 0;
  double _startTime = 0;  // game time of the start signal
  float _aiTime = 0;
  int _countdownValue = kCountdownFrom;
  bool _isAiFinished = false;
  DragRaceState _state = DragRaceState::Idle;
};

}  // namespace tl
