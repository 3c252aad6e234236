#pragma once
// A multicast event, like a C# event: the owner keeps it as a plain field and calls Invoke;
// others subscribe and keep the returned handle, which unsubscribes when destroyed.
//
// An invocation calls the handlers subscribed when it began, except those removed meanwhile;
// handlers added during an invocation run from the next one. The handler list is created on the
// first subscription, so an event nobody listens to costs one null pointer.

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/Disposable.h"
#include "engine/EventHandlerList.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = typename HandlerList<Args...>::Handler;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  [[nodiscard]] Disposable Subscribe(Handler handler) {
    if (!handlers_) handlers_ = std::make_shared<HandlerList<Args...>>();
    return handlers_->Add(std::move(handler));
  }
  // The C# `+=` spelling.
  [[nodiscard]] Disposable Add(Handler handler) { return Subscribe(std::move(handler)); }

  void Invoke(Args... args) {
    if (handlers_) handlers_->Notify(std::forward<Args>(args)...);
  }

  std::size_t HandlerCount() const { return handlers_ ? handlers_->Count() : 0; }

 private:
  std::shared_ptr<HandlerList<Args...>> handlers_;
};

}  // namespace engine
