/*
 * Keeps one binding per type and creates container-made services when they are first resolved.
 * Making one runs its constructor, which may resolve and make others first, and then its
 * Construct. Scene objects are injected later from a queue.
 */
#include "engine/Container.h"

#include <cxxabi.h>

#include <cstdlib>
#include <utility>

namespace engine {

Container::~Container() {
  while (!owned_.empty()) owned_.pop_back();
}

std::string Container::TypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  return name;
}

Container::Binding& Container::AddBinding(const std::type_info& type) {
  // An existing binding is left untouched by a repeated bind, which throws before changing it.
  const auto [found, isNew] = bindings_.try_emplace(type);
  if (!isNew) throw std::logic_error("Container: " + TypeName(type) + " is bound twice");
  found->second.name = TypeName(type);
  return found->second;
}

Container::Binding& Container::Require(const std::type_info& type) {
  const auto found = bindings_.find(type);
  if (found == bindings_.end()) {
    throw std::logic_error("Container: " + TypeName(type) +
                           " is not bound; bind it before anything asks for it");
  }
  return found->second;
}

void Container::Make(Binding& binding) {
  // Reached again while its own constructor arguments are being resolved: A needing B needing A
  // reports "A -> B -> A".
  if (binding.isMaking) {
    std::string chain;
    for (const Binding* making : making_) chain += making->name + " -> ";
    throw std::logic_error("Container: constructor cycle " + chain + binding.name);
  }
  // Ends the step of the chain even when a constructor throws.
  struct ChainStep {
    ChainStep(Container& c, Binding& b) : container(c), binding(b) {
      binding.isMaking = true;
      container.making_.push_back(&binding);
    }
    ~ChainStep() {
      binding.isMaking = false;
      container.making_.pop_back();
    }
    Container& container;
    Binding& binding;
  };
  {
    ChainStep step(*this, binding);
    // Stored only once the constructor has returned, so after a throw the instance stays null and
    // a later request tries again.
    binding.instance = binding.make(*this);
  }
  // After the constructor the object exists, so its Construct may take part in cycles the way
  // scene objects do.
  if (binding.inject) binding.inject(*this, binding.instance);
}

void Container::InjectAll() {
  // By index: an injection may queue more.
  for (std::size_t i = 0; i < pendingInjections_.size(); ++i) {
    // Moved out before the call, because a queued addition can reallocate the vector while the
    // function runs.
    const auto inject = std::move(pendingInjections_[i]);
    inject();
  }
  pendingInjections_.clear();
}

}  // namespace engine
