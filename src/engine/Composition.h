// A scene's services in the order they are bound into the container, written once with their
// types:
//   using GameServices = engine::Composition<engine::InScene<CarTuningService>,
//                                            engine::Made<PlayerInputService>, ...>;
// InScene<T> is a component of exactly one object of the scene, bound to that instance; its
// content type is registered with the registry under its class name and read by its declared
// fields. Made<T> is a plain class the container makes on first request.
//
// Install checks, in every build type, that each scene service is on exactly one object of the
// scene: a missing or doubled one is broken content of the scene file, a ContentError naming the
// file and the service. CheckInjected then confirms that injection reached every service that
// takes collaborators, which only a fault of the composition itself can break.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/Container.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"

namespace engine {

template <class T>
struct InScene {
  using Service = T;
};
template <class T>
struct Made {
  using Service = T;
};

template <class... Entries>
class Composition {
 public:
  static void RegisterComponents(ComponentRegistry& registry) {
    (Register(registry, Entries{}), ...);
  }

  static void Install(Container& container, GameObject& scene, const std::string& sceneFile) {
    (Bind(container, scene, sceneFile, Entries{}), ...);
  }

  static void CheckInjected(const Container& container) { (Check(container, Entries{}), ...); }

 private:
  template <class T>
  static void Register(ComponentRegistry& registry, InScene<T>) {
    registry.Register<T>();
  }
  template <class T>
  static void Register(ComponentRegistry&, Made<T>) {}

  template <class T>
  static void Bind(Container& container, GameObject& scene, const std::string& sceneFile,
                   InScene<T>) {
    const std::vector<T*> found = scene.GetComponentsInChildren<T>(true);
    if (found.size() != 1) {
      throw ContentError(sceneFile, "",
                         found.empty() ? "the scene has no " + Name<T>()
                                       : "the scene has " + std::to_string(found.size()) + " " +
                                             Name<T>() + ", one is bound");
    }
    container.BindInstance(*found.front());
  }
  template <class T>
  static void Bind(Container& container, GameObject&, const std::string&, Made<T>) {
    container.BindSingle<T>();
  }

  template <class T>
  static void Check(const Container& container, InScene<T>) {
    if constexpr (HasConstruct<T>) {
      const T* service = container.TryGet<T>();
      if (!service || !container.WasInjected(service)) {
        throw std::logic_error("the composition bound " + Name<T>() + " but never injected it");
      }
    }
  }
  template <class T>
  static void Check(const Container& container, Made<T>) {
    if (!container.IsBound<T>()) throw std::logic_error(Name<T>() + " was never bound");
  }

  template <class T>
  static std::string Name() {
    return ComponentRegistry::ClassName(typeid(T));
  }
};

}  // namespace engine
