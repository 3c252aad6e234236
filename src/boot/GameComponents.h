// Every component type that authored content may name, registered in one place at start-up:
// the scene services (from the composition order, GameServices.cpp) and the rest.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tl {

void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace tl
