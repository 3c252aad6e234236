#include "drift/DriftRaceController.h"

#include <exception>
#include <string>

#include "car/CarModel.h"
#include "drift/DriftCarController.h"
#include "drift/DriftReward.h"
#include "economy/LeagueControlService.h"
#include "economy/ModelLoader.h"
#include "economy/SpeedReward.h"
#include "engine/Debug.h"
#include "engine/TweenShortcuts.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "shared/DriftEnvironment.h"
#include "shared/RenderingSettings.h"

namespace tl {

void DriftRaceController::Construct(DriftCarController& driftCarController,
                                    DriftReward& driftReward, ModelLoader& modelLoader,
                                    RenderingSettings& renderingSettings,
                                    LeagueControlService& leagueControlService,
                                    SpeedReward& speedReward) {
  _driftCarController = &driftCarController;
  _driftReward = &driftReward;
  _modelLoader = &modelLoader;
  _renderingSettings = &renderingSettings;
  // A speed boost puts the drift car on its new speed, unless the car is idle for a race.
  _economyEvents.Add(speedReward.SpeedApplied().Connect([this](bool isRunOut) {
    if (IsStoppedForRace()) return;
    if (isRunOut && _driftCarController->GetAcceleratingState()) {
      _driftCarController->EnableDrift();
    } else {
      _driftCarController->DisableDrift();
    }
  }));
  // A league change shrinks the car, swaps in the new league's model and grows it back.
  _economyEvents.Add(leagueControlService.CarModelChangeDue().Connect([this](bool withAnimation) {
    if (!withAnimation) {
      AsyncModelLoad();
      return;
    }
    engine::Transform& car = _driftCarController->transform();
    engine::Tweens::Sequence()
        .Append(engine::DOScale(car, LeagueControlService::kShrunkCarScale,
                                LeagueControlService::kChangeHalfSeconds))
        .AppendCallback([this] { AsyncModelLoad(); })
        .Append(engine::DOScale(car, 1.0f, LeagueControlService::kChangeHalfSeconds));
  }));
}

void DriftRaceController::StartDriftRace() {
  // Back from a race the calm circling takes up the speed factors in force now: a speed boost
  // may have ended while the car stood idle.
  if (_isStoppedForRace && _carModel) _driftCarController->DisableDrift();
  _isStoppedForRace = false;
  _driftCarController->StartMoveRoutine();
  _driftReward->StartMoneyRoutine();
  // The arena's lighting replaces the drag strip's.
  if (_environment) _renderingSettings->ChangeRenderSettings(_environment->renderState);
}

void DriftRaceController::StopDriftRace() {
  _isStoppedForRace = true;
  _driftCarController->StopMoveRoutine();
  _driftReward->StopMoneyRoutine();
}

void DriftRaceController::AsyncEnvironmentLoad() {
  DestroyPreviousEnvironment();
  // A load that fails is broken content: it ends the game with the file and field named.
  _environment =
      &_modelLoader->LoadCurrentDriftEnvironmentModelAsync(transform(), _environmentLoadedSubject)
           .Result();
  // An arena that loads during a drag race (a league change just before the race started) keeps
  // out of the strip's lighting; StartDriftRace lights it when drift mode comes back.
  if (!_isStoppedForRace) _renderingSettings->ChangeRenderSettings(_environment->renderState);
}

void DriftRaceController::AsyncModelLoad() {
  DestroyPreviousModel();
  _carModel = &_modelLoader
                   ->LoadCurrentCarModelAsync(*_driftCarController->carModelTransform,
                                              glm::quat(1, 0, 0, 0), _carModelLoadedSubject, false)
                   .Result();
  _driftCarController->InitializeModel(*_carModel);
  _carModelLoaded.Invoke();
}

void DriftRaceController::DestroyPreviousEnvironment() {
  if (_environment) world().Destroy(_environment->gameObject());
  _environment = nullptr;
}

void DriftRaceController::DestroyPreviousModel() {
  if (_carModel) world().Destroy(_carModel->gameObject());
  _carModel = nullptr;
}

float DriftRaceController::GetCurrentPlayerTorque() const {
  return _driftCarController->GetCurrentTorque();
}

void DriftRaceController::InputSubscription() { _driftCarController->InputSubscription(); }

void DriftRaceController::WriteSnapshot(nlohmann::json& game) const {
  game["drift"]["car"] = _carModel ? _carModel->gameObject().name() : "";
  game["drift"]["arena"] = _environment ? _environment->gameObject().name() : "";
}

}  // namespace tl
