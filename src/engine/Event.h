#pragma once
// A multicast event. Its owner keeps the Event as a private field, fires it with Invoke and hands
// out its Sink, through which others may only connect: so nobody but the owner can fire it. A
// connection is a handle that disconnects when destroyed, so no handler outlives its subscriber.
// (An Event left public is the older form, still used where owner and subscribers live together.)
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
class Sink;

template <class... Args>
class Event {
 public:
  using Handler = typename HandlerList<Args...>::Handler;

  Event() = default;
  // A copy (a component cloned from a template) starts with no handlers of its own.
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  [[nodiscard]] Disposable Subscribe(Handler handler) {
    if (!handlers_) handlers_ = std::make_shared<HandlerList<Args...>>();
    return handlers_->Add(std::move(handler));
  }
  [[nodiscard]] Disposable Add(Handler handler) { return Subscribe(std::move(handler)); }

  // The connecting half alone, for the owner to hand out.
  Sink<Args...> sink() { return Sink<Args...>(*this); }

  void Invoke(Args... args) {
    if (handlers_) handlers_->Notify(std::forward<Args>(args)...);
  }

  std::size_t HandlerCount() const { return handlers_ ? handlers_->Count() : 0; }

 private:
  std::shared_ptr<HandlerList<Args...>> handlers_;
};

// What an event's owner hands out: it connects handlers and cannot fire. A Sink refers to its
// event and is meant to be used at once, not kept; the handle it returns may outlive both.
template <class... Args>
class Sink {
 public:
  using Handler = typename Event<Args...>::Handler;

  explicit Sink(Event<Args...>& event) : event_(&event) {}

  [[nodiscard]] Disposable Connect(Handler handler) {
    return event_->Subscribe(std::move(handler));
  }
  std::size_t HandlerCount() const { return event_->HandlerCount(); }

 private:
  Event<Args...>* event_;
};

}  // namespace engine
