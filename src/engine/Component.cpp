/*
 * Carries out a component's requests through its owner object and the owner's world. The owner may
 * have no world, so most methods test for one first, while world() dereferences it unchecked.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <typeinfo>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return *owner_->world(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_->world() && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without a world or before Awake only the flag is stored; afterwards the world is told of the
  // change.
  if (!owner_->world() || !awoken_) return;
  if (enabled) {
    owner_->world()->EnableComponent(*this);
  } else {
    owner_->world()->DisableComponent(*this);
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!owner_->world() || !owner_->activeInHierarchy() || destroyed_) {
    Debug::LogError("Routine not started: " + DebugName() + " is inactive");
    return {};
  }
  return world().routines().Start(std::move(routine), *this);
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (owner_->world()) world().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
  // Matches by address, so routines of other components on the same object keep running.
  if (owner_->world())
    world().routines().StopWhere([this](const Component& c) { return &c == this; });
}

std::string Component::DebugName() const {
  int status = 0;
  const char* mangled = typeid(*this).name();
  // The demangler allocates its result with malloc, hence the free below; on failure the mangled
  // name is used.
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string type = status == 0 ? readable : mangled;
  std::free(readable);
  return owner_->name() + " (" + type + ")";
}

}  // namespace engine
