// The game scene's services, in the order the installer binds them and the container injects
// them. The order itself, with the types, is written once in GameServices.cpp.
#pragma once

#include <string>

namespace engine {
class ComponentRegistry;
class Container;
class GameObject;
}  // namespace engine

namespace tl {

// Registers the content type of every scene service.
void RegisterServiceComponents(engine::ComponentRegistry& registry);
// Binds every service. A scene service missing from `scene`, or on two of its objects, stops the
// game with a ContentError naming `sceneFile` and the service.
void InstallGameServices(engine::Container& container, engine::GameObject& scene,
                         const std::string& sceneFile);
// After injection: every service that takes collaborators received them.
void CheckGameServicesInjected(const engine::Container& container);

}  // namespace tl
