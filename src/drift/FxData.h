// One pooled effect of the settings: the particle template to copy and how many copies the
// effects manager makes before they are first needed.
#pragma once

namespace engine {
class ParticleSystem;
}

namespace tl::Helpers::FxManagment {

struct FxData {
  // A component of a template object (an authored asset), never of a live scene object.
  const engine::ParticleSystem* prefab = nullptr;
  int pooledByDefaultCount = 0;
};

}  // namespace tl::Helpers::FxManagment
