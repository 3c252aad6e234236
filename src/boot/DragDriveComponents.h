// Registers the drag drive models' components with the content readers and their services with
// the scene installer: the player's car, the opponent and the opponent upgrade, together with
// the tutorial windows and the nitro stock the player's car works with.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tl {

class ServiceBindings;

void RegisterDragDriveComponents(engine::ComponentRegistry& registry, ServiceBindings& services);

}  // namespace tl
