/*
 * Every load is a lambda handed to Run: it asks the league for a template, copies it under the
 * parent through PlaceCopy, signals the observer and returns the copy. Run turns the outcome into
 * a finished task, so a thrown error reaches the caller through the task and not from the call
 * itself. What gets placed depends on the league and its counters at the time of the call, so any
 * change to them has to come before the load.
 */
#include "economy/ModelLoader.h"

#include "car/CarModel.h"
#include "economy/LeagueControlService.h"
#include "engine/Check.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "shared/DragEnvironment.h"
#include "shared/DriftEnvironment.h"
#include "shared/LoadingScreenService.h"

namespace tl {

namespace {

// A copy of the template that `root` belongs to, with the template's own local placement, under
// `parent`; hands back the copy's component of the same type.
template <class T>
T& PlaceCopy(const T* root, engine::Transform& parent) {
  TORQUE_CHECK(root, "a league is read with every model it places");
  engine::GameObject& parentObject = parent.gameObject();
  engine::GameObject& copy = parentObject.world()->Instantiate(root->gameObject(), &parentObject);
  return *copy.GetComponent<T>();
}

}  // namespace

// Both pointers start out null, so this comes before any load; the two services must outlive the
// loader.
void ModelLoader::Construct(LoadingScreenService& loadingScreenService,
                            LeagueControlService& leagueControlService) {
  _loadingScreenService = &loadingScreenService;
  _leagueControlService = &leagueControlService;
}

ModelLoader::Task<DragEnvironment> ModelLoader::LoadCurrentDragEnvironmentModelAsync(
    engine::Transform& parent, Observer& observer) {
  // Capturing by reference works because Run calls the lambda before it returns; a load that
  // really ran later would outlive these parameters.
  return Run<DragEnvironment>([&]() -> DragEnvironment& {
    // Each call draws afresh, so two loads in the same league may place different strips.
    DragEnvironment& track =
        PlaceCopy(_leagueControlService->GetCurrentLeagueRandomDragEnvironmentModel(), parent);
    observer.OnNext();
    return track;
  });
}

ModelLoader::Task<DriftEnvironment> ModelLoader::LoadCurrentDriftEnvironmentModelAsync(
    engine::Transform& parent, Observer& observer) {
  return Run<DriftEnvironment>([&]() -> DriftEnvironment& {
    DriftEnvironment& arena =
        PlaceCopy(_leagueControlService->GetCurrentLeagueDriftEnvironmentModel(), parent);
    observer.OnNext();
    return arena;
  });
}

ModelLoader::Task<CarModel> ModelLoader::LoadCurrentCarModelAsync(engine::Transform& parent,
                                                                  const glm::quat& rotation,
                                                                  Observer& observer,
                                                                  bool withLoadingScreen) {
  return Run<CarModel>([&]() -> CarModel& {
    if (withLoadingScreen) _loadingScreenService->ShowLoadingScreen();
    CarModel& car = PlaceCopy(_leagueControlService->GetCurrentLeagueCarModel(), parent);
    // Replaces the template's own local rotation and leaves its position alone. With an identity
    // rotation the car faces the way its parent does. It is set before the signal, so a subscriber
    // finds the car already turned.
    car.transform().SetLocalRotation(rotation);
    observer.OnNext();
    if (withLoadingScreen) _loadingScreenService->StartHideLoadingScreenRoutine();
    return car;
  });
}

ModelLoader::Task<CarModel> ModelLoader::LoadCurrentAiCarModelAsync(engine::Transform& parent,
                                                                    const glm::quat& rotation,
                                                                    Observer& observer) {
  return Run<CarModel>([&]() -> CarModel& {
    CarModel& opponent = PlaceCopy(_leagueControlService->GetCurrentDragEnemy(), parent);
    // A world rotation, unlike the player's car: with an identity rotation the opponent keeps the
    // world's axes however its parent is turned.
    opponent.transform().SetRotation(rotation);
    observer.OnNext();
    return opponent;
  });
}

}  // namespace tl
