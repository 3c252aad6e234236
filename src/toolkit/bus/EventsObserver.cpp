/*
 * Routes named events from publishers to listeners through two maps, one per event kind. Declaring
 * a name stores an entry and returns a callback; calling that callback comes back into Invoke,
 * which looks the name up and runs the listeners it finds. Declare, Listeners and Forget hold the
 * registry rules for both kinds. A name has to be declared before listeners are attached, and
 * removing it drops its listeners with it.
 */
#include "toolkit/bus/EventsObserver.h"

#include "toolkit/core/ToluGamesLoger.h"

namespace tl {
namespace {

std::unique_ptr<EventsObserver>& Stored() {
  static std::unique_ptr<EventsObserver> instance;
  return instance;
}

// The two kinds share their registry rules; only the messages differ, as the single-value ones
// are built by concatenation and the two-value ones by substitution.
struct Messages {
  std::string alreadyPresent;
  std::string notAdded;
  std::string notForRemoval;
};

Messages SingleMessages(const std::string& name) {
  return {"Event with name= " + name + "  is already presented in observer",
          "Event with name= " + name + " wasnt Added",
          "Event with name= " + name + "  wasnt presented for removal"};
}

Messages PairMessages(const std::string& name) {
  return {"Event with name=" + name + " is already presented in observer",
          "Event with name=" + name + " wasnt Added",
          "Event with name=" + name + " wasnt presented for removal"};
}

std::string InvokedNotAdded(const std::string& name) {
  return "Event with name=" + name + " wasnt Added";
}

template <typename Slot, typename Connect>
typename Slot::Action Declare(std::map<std::string, EventsObserver::EventData<Slot>>& events,
                              const std::string& name, const Messages& messages, Connect connect) {
  // Checked before events[name], which would otherwise return the existing entry and let a second
  // publisher replace the first one's callback.
  if (events.contains(name)) {
    ToluGamesLoger::DebugError(messages.alreadyPresent);
    return nullptr;
  }
  EventsObserver::EventData<Slot>& data = events[name];
  // The entry and the publisher share this one handle, so the handle returned on removal matches
  // the one the publisher added to its slot.
  data.connectionCallBack = Slot::Make(connect);
  return data.connectionCallBack;
}

// The pointer stays valid while other names come and go, because map entries do not move; erasing
// this name ends it.
template <typename Slot>
Slot* Listeners(std::map<std::string, EventsObserver::EventData<Slot>>& events,
                const std::string& name) {
  const auto found = events.find(name);
  return found != events.end() ? &found->second.registredActions : nullptr;
}

template <typename Slot>
typename Slot::Action Forget(std::map<std::string, EventsObserver::EventData<Slot>>& events,
                             const std::string& name, const Messages& messages) {
  const auto found = events.find(name);
  if (found == events.end()) {
    ToluGamesLoger::DebugError(messages.notForRemoval);
    return nullptr;
  }
  // Copied out first, as erasing the entry destroys the handle stored in it.
  typename Slot::Action connection = found->second.connectionCallBack;
  events.erase(found);
  return connection;
}

}  // namespace

EventsObserver& EventsObserver::Instance() {
  if (!Stored()) {
    Stored() = std::make_unique<EventsObserver>();
  }
  return *Stored();
}

// Callbacks from AddEvent and AddEvent2 capture the bus by plain pointer, so one still held after
// this must not be called.
void EventsObserver::DestroyInstance() { Stored().reset(); }

EventsObserver::SingleAction EventsObserver::AddEvent(const std::string& name) {
  // The callback looks the name up again on every call, so it honours later listeners and goes
  // quiet once the event is removed.
  return Declare(_eventsList, name, SingleMessages(name),
                 [this, name](const std::string& label, const Payload& payload) {
                   Invoke(name, label, payload);
                 });
}

// A listener that comes before its event is reported and dropped, not kept for a later
// declaration.
void EventsObserver::RegisterAction(const std::string& name, const SingleAction& action) {
  if (SingleSlot* listeners = Listeners(_eventsList, name)) {
    listeners->Add(action);
  } else {
    ToluGamesLoger::DebugError(SingleMessages(name).notAdded);
  }
}

// Needs the very handle that was registered; an unknown handle on a declared event changes nothing
// and logs nothing.
void EventsObserver::RemoveAction(const std::string& name, const SingleAction& action) {
  if (SingleSlot* listeners = Listeners(_eventsList, name)) {
    listeners->Remove(action);
  } else {
    ToluGamesLoger::DebugError(SingleMessages(name).notAdded);
  }
}

void EventsObserver::Invoke(const std::string& name, const std::string& label,
                            const Payload& payload) {
  if (SingleSlot* listeners = Listeners(_eventsList, name)) {
    // A copy, because a listener may remove the event it is running for.
    const SingleSlot running = *listeners;
    running.Invoke(label, payload);
  } else {
    ToluGamesLoger::DebugError(InvokedNotAdded(name));
  }
}

void EventsObserver::InvokeEvent(const std::string& name, const std::string& label,
                                 const Payload& payload) {
  const auto found = _eventsList.find(name);
  if (found == _eventsList.end()) {
    ToluGamesLoger::DebugError("Event with name= " + name + "  is not present in observer");
    return;
  }
  // This copy keeps the callback and the name it captured alive if a listener removes the event
  // during the call.
  const SingleAction connection = found->second.connectionCallBack;
  (*connection)(label, payload);
}

EventsObserver::SingleAction EventsObserver::RemoveEvent(const std::string& name) {
  return Forget(_eventsList, name, SingleMessages(name));
}

EventsObserver::PairAction EventsObserver::AddEvent2(const std::string& name) {
  return Declare(
      _eventsList2, name, PairMessages(name),
      [this, name](const std::string& label, const Payload& payload1, const Payload& payload2) {
        Invoke(name, label, payload1, payload2);
      });
}

void EventsObserver::RegisterAction(const std::string& name, const PairAction& action) {
  if (PairSlot* listeners = Listeners(_eventsList2, name)) {
    listeners->Add(action);
  } else {
    ToluGamesLoger::DebugError(PairMessages(name).notAdded);
  }
}

void EventsObserver::RemoveAction(const std::string& name, const PairAction& action) {
  if (PairSlot* listeners = Listeners(_eventsList2, name)) {
    listeners->Remove(action);
  } else {
    ToluGamesLoger::DebugError(PairMessages(name).notAdded);
  }
}

void EventsObserver::Invoke(const std::string& name, const std::string& label,
                            const Payload& payload1, const Payload& payload2) {
  if (PairSlot* listeners = Listeners(_eventsList2, name)) {
    // Copied for the same reason as in the single-value Invoke: erasing the event would destroy
    // the slot while it runs.
    const PairSlot running = *listeners;
    running.Invoke(label, payload1, payload2);
  } else {
    ToluGamesLoger::DebugError(InvokedNotAdded(name));
  }
}

EventsObserver::PairAction EventsObserver::RemoveEvent2(const std::string& name) {
  return Forget(_eventsList2, name, PairMessages(name));
}

}  // namespace tl
