// A multicast callback slot, the toolkit's stand-in for a delegate that callables are combined
// into. A callable is held by a shared handle, and the handle is its identity: adding the same
// handle twice makes it run twice, and removing it takes out only its last registration, so one
// owner can drop exactly what it added while other registrations stay.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace tl {

template <typename... Args>
class CallbackSlot {
 public:
  using Function = std::function<void(Args...)>;
  using Action = std::shared_ptr<const Function>;

  // Wraps a callable in a handle that can be added to and removed from slots.
  static Action Make(Function function) {
    return std::make_shared<const Function>(std::move(function));
  }

  // An empty handle is ignored, as combining with nothing leaves a delegate unchanged.
  void Add(const Action& action) {
    if (action) {
      _actions.push_back(action);
    }
  }

  // Takes out the last registration of this handle; no registration, no change.
  void Remove(const Action& action) {
    const auto found = std::find(_actions.rbegin(), _actions.rend(), action);
    if (found != _actions.rend()) {
      _actions.erase(std::next(found).base());
    }
  }

  // Runs the callables in the order they were added. The list is read once at the start, so a
  // callable that adds or removes registrations changes only later calls.
  void Invoke(Args... args) const {
    const std::vector<Action> running = _actions;
    for (const Action& action : running) {
      (*action)(args...);
    }
  }

 private:
  std::vector<Action> _actions;
};

}  // namespace tl
