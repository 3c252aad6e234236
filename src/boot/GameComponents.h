// Every component type that authored content may name, registered in one place.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tl {

void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace tl
