// Places the models a mode needs, chosen by the current league: the drift arena, a drag strip,
// the player's car and the coming race's opponent, each copied from its template under a
// parent. The operations have the shape of asynchronous loads (each signals an observer and
// hands back a task) so that callers are written to wait for them, but the work is done inside
// the call and the task is complete when it is returned. The caller owns what is placed and
// destroys it before the next load. It asks the league for every model, so it sits beside it,
// below both modes.
#pragma once

#include <exception>
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "engine/Container.h"
#include "engine/Reactive.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace tl {

class CarModel;
class DragEnvironment;
class DriftEnvironment;
class LeagueControlService;
class LoadingScreenService;

class ModelLoader {
 public:
  // The outcome of a load: the placed object, or the error that stopped it.
  template <class T>
  class Task {
   public:
    static Task FromResult(T& result) { return Task(&result, nullptr); }
    static Task FromException(std::exception_ptr error) { return Task(nullptr, std::move(error)); }
    bool IsFaulted() const { return _error != nullptr; }
    // The placed object; rethrows the load's error.
    T& Result() const {
      if (_error) std::rethrow_exception(_error);
      return *_result;
    }

   private:
    Task(T* result, std::exception_ptr error) : _result(result), _error(std::move(error)) {}
    T* _result;
    std::exception_ptr _error;
  };

  using Observer = engine::Subject<engine::Unit>;

  ModelLoader() = default;
  void Construct(LoadingScreenService& loadingScreenService,
                 LeagueControlService& leagueControlService);

  // A strip drawn at random from the league's pool.
  Task<DragEnvironment> LoadCurrentDragEnvironmentModelAsync(engine::Transform& parent,
                                                             Observer& observer);
  Task<DriftEnvironment> LoadCurrentDriftEnvironmentModelAsync(engine::Transform& parent,
                                                               Observer& observer);
  // The league's car, turned by `rotation` relative to its parent; the loading screen covers
  // the load when asked.
  Task<CarModel> LoadCurrentCarModelAsync(engine::Transform& parent, const glm::quat& rotation,
                                          Observer& observer, bool withLoadingScreen);
  // The coming race's opponent, turned to `rotation` in the world.
  Task<CarModel> LoadCurrentAiCarModelAsync(engine::Transform& parent, const glm::quat& rotation,
                                            Observer& observer);

 private:
  // Runs a load, catching its error into the task as an asynchronous load would.
  template <class T>
  static Task<T> Run(const std::function<T&()>& load) {
    try {
      return Task<T>::FromResult(load());
    } catch (...) {
      return Task<T>::FromException(std::current_exception());
    }
  }

  LoadingScreenService* _loadingScreenService = nullptr;
  LeagueControlService* _leagueControlService = nullptr;
};

}  // namespace tl
