// The game scene's installer: when the scene starts, binds every scene service into the
// container as a single instance of its concrete class, in the game's composition order
// (GameServices.cpp).
#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Container;
}

namespace tl {

class SceneBootstrapper : public engine::Behaviour<SceneBootstrapper> {
 public:
  // Called once when the game scene, read from `sceneFile`, starts, before any injection.
  void InstallBindings(engine::Container& container, const std::string& sceneFile);
};

}  // namespace tl
