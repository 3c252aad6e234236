// Drift mode, the home screen: starts and stops the circling, the drift loop and the earnings,
// replaces the drift arena and the drift car model with the current league's, applies the arena's
// light, fog and sky, and hands each new model to the drift car controller.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reactive.h"
#include "shared/SnapshotSource.h"

namespace tl {

class CarModel;
class DriftCarController;
class DriftEnvironment;
class DriftReward;
class LeagueControlService;
class ModelLoader;
class RenderingSettings;
class SpeedReward;

class DriftRaceController : public engine::Behaviour<DriftRaceController>, public SnapshotSource {
 public:
  void Construct(DriftCarController& driftCarController, DriftReward& driftReward,
                 ModelLoader& modelLoader, RenderingSettings& renderingSettings,
                 LeagueControlService& leagueControlService, SpeedReward& speedReward);
  // The league's car model is in place on the drift car (its tuning parts may go on).
  engine::Sink<> CarModelLoaded() { return _carModelLoaded.sink(); }

  void StartDriftRace();
  // Leaves drift mode for a drag race.
  void StopDriftRace();
  bool IsStoppedForRace() const { return _isStoppedForRace; }
  // Replace the arena / the car model with the current league's. A failed load is reported and
  // leaves the previous one destroyed.
  void AsyncEnvironmentLoad();
  void AsyncModelLoad();
  void DestroyPreviousEnvironment();
  void DestroyPreviousModel();
  CarModel* GetCurrentCarModel() const { return _carModel; }
  DriftEnvironment* GetCurrentEnvironment() const { return _environment; }
  float GetCurrentPlayerTorque() const;
  void InputSubscription();

  // drift.car and drift.arena: the object names of the loaded car model and arena.
  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void Start() override { StartDriftRace(); }

 private:
  DriftCarController* _driftCarController = nullptr;
  RenderingSettings* _renderingSettings = nullptr;
  engine::Event<> _carModelLoaded;
  engine::CompositeDisposable _economyEvents;
  ModelLoader* _modelLoader = nullptr;
  DriftReward* _driftReward = nullptr;
  engine::Subject<engine::Unit> _carModelLoadedSubject;
  engine::Subject<engine::Unit> _environmentLoadedSubject;
  DriftEnvironment* _environment = nullptr;
  CarModel* _carModel = nullptr;
  bool _isStoppedForRace = false;
};

}  // namespace tl
