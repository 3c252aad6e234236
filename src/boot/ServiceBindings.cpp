/*
 * Keeps one binder per service name and runs them by walking kBindingOrder rather than the map, so
 * the order of registration has no effect.
 */
#include "boot/ServiceBindings.h"

#include <algorithm>
#include <cassert>

namespace tl {

ServiceBindings& ServiceBindings::Global() {
  static ServiceBindings bindings;
  return bindings;
}

void ServiceBindings::Add(std::string_view name, Binder binder) {
  assert(std::find(kBindingOrder.begin(), kBindingOrder.end(), name) != kBindingOrder.end() &&
         "every service has its place in the binding order");
  // A second registration under the same name replaces the first.
  _binders[std::string(name)] = std::move(binder);
}

void ServiceBindings::Install(engine::Container& container, engine::GameObject& scene) const {
  for (std::string_view name : kBindingOrder) {
    if (auto it = _binders.find(std::string(name)); it != _binders.end())
      it->second(container, scene);
  }
}

}  // namespace tl
