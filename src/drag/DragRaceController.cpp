/*
 * Runs a drag race from set-up to result as a small state machine driven by coroutines.
 * StartDragRace loads the scenery and both cars, then one coroutine waits for a tap, counts down
 * and releases the cars together. A second checks every frame how close each car is to the finish,
 * and a third, started when the player arrives, waits for the opponent before it publishes the
 * times. They share the race state and the opponent-finished flag, which StopDragRace has to reset
 * before another race.
 */
#include "drag/DragRaceController.h"

#include <exception>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>

#include "camera/CameraFollow.h"
#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "drag/AiDragMovement.h"
#include "drag/DragCarMovement.h"
#include "economy/LeagueControlService.h"
#include "economy/ModelLoader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "shared/DragEnvironment.h"
#include "shared/RenderingSettings.h"
#include "shared/UiTap.h"

namespace tl {

void DragRaceController::Construct(DragCarMovement& dragCarMovement, ModelLoader& modelLoader,
                                   AiDragMovement& aiDragMovement,
                                   RenderingSettings& renderingSettings,
                                   LeagueControlService& leagueControlService,
                                   CameraFollow& cameraFollow) {
  _dragCarMovement = &dragCarMovement;
  _modelLoader = &modelLoader;
  _aiDragMovement = &aiDragMovement;
  _renderingSettings = &renderingSettings;
  _leagueControlService = &leagueControlService;
  _cameraFollow = &cameraFollow;
  const UiTapTargets ui = FindUiTapTargets(world());
  _eventSystem = ui.eventSystem;
  _graphicRaycaster = ui.graphicRaycaster;
}

// Each load takes its result before returning, so listeners to _raceStarted, fired last, find the
// environment and both car models in place.
void DragRaceController::StartDragRace() {
  ShowCountdown("");
  environment->SetActive(true);
  _state = DragRaceState::WaitingForTap;
  AsyncDragEnvironmentLoad();
  AsyncPlayerModelLoad();
  AsyncAiModelLoad();
  _aiDragMovement->transform().SetPosition(startAi->position());
  _dragCarMovement->transform().SetPosition(startLine->position());
  StartCoroutine(CountdownAndStart());
  _raceStarted.Invoke();
}

void DragRaceController::AsyncDragEnvironmentLoad() {
  DestroyPreviousEnvironment();
  _currentDragEnvironment = &_modelLoader
                                 ->LoadCurrentDragEnvironmentModelAsync(environment->transform(),
                                                                        _environmentLoadedSubject)
                                 .Result();
  _renderingSettings->ChangeRenderSettings(_currentDragEnvironment->renderState);
  // The environment brings its own finish, so the shared finishLine is moved onto it; both the
  // cars' runs and the distance checks use finishLine.
  finishLine->SetPosition(_currentDragEnvironment->finish->position());
}

void DragRaceController::AsyncPlayerModelLoad() {
  _dragCarMovement->DestroyPreviousCarModel();
  _carModel = &_modelLoader
                   ->LoadCurrentCarModelAsync(_dragCarMovement->transform(), glm::quat(1, 0, 0, 0),
                                              _carModelLoadedSubject, true)
                   .Result();
  // Fetches the engine sound from the new model, so it comes before the sound routine starts.
  _dragCarMovement->InitializeModel(*_carModel);
  _dragCarMovement->StartSoundRoutine();
  _playerCarLoaded.Invoke();
}

void DragRaceController::AsyncAiModelLoad() {
  _aiDragMovement->DestroyPreviousCarModel();
  // A half turn about the Y axis for the opponent's model; the player's is loaded with the
  // identity rotation (w comes first in the quaternion).
  const glm::quat facingBack = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
  CarModel& opponent = _modelLoader
                           ->LoadCurrentAiCarModelAsync(_aiDragMovement->transform(), facingBack,
                                                        _carAiModelLoadedSubject)
                           .Result();
  _aiDragMovement->InitializeModel(opponent);
  _aiDragMovement->StartSoundRoutine();
}

void DragRaceController::StartRace() { StartCoroutine(CountdownAndStart()); }

// Starting from 3, for instance, it shows 3, 2, 1 and "Go!" for a second each, so the cars leave
// four seconds after the tap. The counter is left at 0 until StopDragRace refills it.
engine::Routine DragRaceController::CountdownAndStart() {
  _dragCarMovement->StartPreStartMiniGameRoutine();
  // The player can rev during this wait and the countdown; a press on the UI does not count as the
  // start tap.
  co_await engine::WaitUntil([this] {
    return engine::Input::GetMouseButtonDown(0) && !IsUiTap(_eventSystem, _graphicRaycaster);
  });
  _state = DragRaceState::Countdown;
  for (;;) {
    if (_countdownValue <= 0) {
      ShowCountdown("Go!");
      co_await engine::WaitForSeconds(1);
      break;
    }
    ShowCountdown(std::to_string(_countdownValue));
    co_await engine::WaitForSeconds(1);
    --_countdownValue;
  }
  // The start signal.
  ShowCountdown("");
  // Both finish times are measured from this one moment.
  _startTime = engine::Time::timeAsDouble();
  // Must precede StartMoveRoutine: it records whether the needle stands in the green zone, and the
  // launch then uses that flag for the start boost and overwrites the engine speed with 5500.
  _dragCarMovement->StopPreStartMiniGameRoutine();
  _dragCarMovement->StartMoveRoutine(*startLine, *finishLine);
  _aiDragMovement->StartMoveRoutine(*startLine, *finishLine);
  _raceRunningChanged.Invoke(true);
  // Set before the finish check starts, which accepts the player's arrival only in this state.
  _state = DragRaceState::Racing;
  StartCheckFinishRoutine();
}

void DragRaceController::ShowCountdown(std::string text) {
  // Kept as well as published, so that WriteSnapshot can report the text on screen.
  _countdownShown = std::move(text);
  _countdownChanged.Invoke(_countdownShown);
}

void DragRaceController::StartCheckFinishRoutine() {
  _checkFinishRoutine = StartCoroutine(CheckFinishRoutine());
}

void DragRaceController::StopCheckFinishRoutine() {
  if (_checkFinishRoutine) StopCoroutine(_checkFinishRoutine);
}

engine::Routine DragRaceController::CheckFinishRoutine() {
  for (;;) {
    if (_state != DragRaceState::Result) {
      const glm::vec3 finish = finishLine->position();
      // Straight-line distance in three dimensions, so a car's sideways offset from finishLine
      // counts too.
      const float playerDistance = glm::distance(_dragCarMovement->transform().position(), finish);
      const float aiDistance = glm::distance(_aiDragMovement->transform().position(), finish);
      if (playerDistance < kFinishDistance && _state == DragRaceState::Racing) {
        // Leaving Racing first keeps later frames from starting FinishRace again while the player
        // is still within range.
        _state = DragRaceState::WaitingForOpponent;
        StartCoroutine(FinishRace());
      }
      // Also checked while the player waits. An opponent that arrives first only has its time
      // recorded; the race goes on until the player finishes.
      if (aiDistance < kFinishDistance && !_isAiFinished) FinishAiRace();
    }
    co_await engine::NextFrame{};
  }
}

void DragRaceController::FinishAiRace() {
  _aiDragMovement->StopMoveRoutine();
  _isAiFinished = true;
  _aiTime = static_cast<float>(engine::Time::timeAsDouble() - _startTime);
}

engine::Routine DragRaceController::FinishRace() {
  _dragCarMovement->StopMoveRoutine();
  _playerTime = static_cast<float>(engine::Time::timeAsDouble() - _startTime);
  _cameraFollow->StopLookAtTargetRoutine();
  // Only the finish check can set this flag, so that routine is stopped after the wait, not
  // before.
  co_await engine::WaitWhile([this] { return !_isAiFinished; });
  StopCheckFinishRoutine();
  _state = DragRaceState::Result;
  // A tie goes to the player: the end screen shows the win view from a difference of 0.
  const float difference = _aiTime - _playerTime;
  _raceRunningChanged.Invoke(false);
  co_await engine::WaitForSeconds(1);
  // The difference is positive when the player was faster: 12.0 s against 12.5 s gives 0.5.
  _raceFinished.Invoke(_playerTime, _aiTime, difference);
}

// Prepares the next race but leaves the models and the hidden environment loaded; the next
// StartDragRace destroys and replaces them.
void DragRaceController::StopDragRace() {
  _playerTime = 0;
  _aiTime = 0;
  _dragCarMovement->StopSoundRoutine();
  _aiDragMovement->StopSoundRoutine();
  // Left true, it would keep FinishAiRace from running in the next race, and the opponent's time
  // would stay 0.
  _isAiFinished = false;
  _state = DragRaceState::Idle;
  _countdownValue = kCountdownFrom;
  _dragCarMovement->ResetValues();
  _aiDragMovement->ResetValues();
  environment->SetActive(false);
  _raceStopped.Invoke();
}

// Returns the stats of the league's current opponent by reference, not from the model loaded for
// the race, so a change made through it reaches that opponent's data.
CarStats& DragRaceController::GetNextAiCarStats() const {
  return *_leagueControlService->GetCurrentDragEnemy()->carInfo->carStats;
}

float DragRaceController::GetCurrentAiTorque() const {
  return static_cast<float>(GetNextAiCarStats().maxTorque);
}

void DragRaceController::DestroyPreviousEnvironment() {
  if (_currentDragEnvironment) world().Destroy(_currentDragEnvironment->gameObject());
  // Cleared so that a second call does not destroy the same object again.
  _currentDragEnvironment = nullptr;
}

namespace {

const char* StateName(DragRaceState state) {
  switch (state) {
    case DragRaceState::Idle:
      return "idle";
    case DragRaceState::WaitingForTap:
      return "waitingForTap";
    case DragRaceState::Countdown:
      return "countdown";
    case DragRaceState::Racing:
      return "racing";
    case DragRaceState::WaitingForOpponent:
      return "waitingForOpponent";
    case DragRaceState::Result:
      return "result";
  }
  // Covers a value that matches no case; leaving out a default lets compilers warn when a new
  // state has no name here.
  return "";
}

}  // namespace

void DragRaceController::WriteSnapshot(nlohmann::json& game) const {
  // Adds keys to the shared "drag" object instead of replacing it, because the player's car writes
  // its own "player" entry there.
  nlohmann::json& drag = game["drag"];
  drag["state"] = StateName(_state);
  drag["playerTime"] = _playerTime;
  drag["aiTime"] = _aiTime;
  drag["countdown"] = _countdownShown;
}

void DragRaceController::DescribeFields(engine::Fields<DragRaceController>& fields) {
  fields.Link("environment", &DragRaceController::environment);
  fields.Link("startAi", &DragRaceController::startAi);
  fields.Link("startLine", &DragRaceController::startLine);
  fields.Link("finishLine", &DragRaceController::finishLine);
}

}  // namespace tl
