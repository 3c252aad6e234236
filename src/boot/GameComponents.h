// Every component type that authored content may name, and every scene service, registered in
// one place at start-up.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tl {

void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace tl
