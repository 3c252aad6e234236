// The toolkit's named event bus: every message between backends (ads, analytics, the offer) and
// managers (ad manager, limiter, rate-us, offer) travels through it under a text name, so no
// backend holds a manager and no manager a backend.
//
// A publisher declares an event once and keeps the connection callback it gets back; calling
// that callback runs the listeners attached to the name at that moment, in attachment order, on
// the caller's stack. Listeners can attach only to a declared name. Single-value events carry
// (label, payload), two-value events (label, payload1, payload2); the two kinds are separate
// name spaces. Misuse is reported to the toolkit's error log and otherwise ignored.
//
// One bus lives per process, created on first use; it is only torn down with the toolkit.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "toolkit/bus/CallbackSlot.h"
#include "toolkit/bus/Payload.h"

namespace tl {

class EventsObserver {
 public:
  using SingleSlot = CallbackSlot<const std::string&, const Payload&>;
  using SingleAction = SingleSlot::Action;
  using PairSlot = CallbackSlot<const std::string&, const Payload&, const Payload&>;
  using PairAction = PairSlot::Action;

  template <typename Slot>
  struct EventData {
    Slot registredActions;
    typename Slot::Action connectionCallBack;
  };

  static EventsObserver& Instance();
  // Drops the bus with every event and listener; the next Instance() starts an empty one. Only
  // the toolkit's teardown calls it, after every publisher and listener is gone.
  static void DestroyInstance();

  // Declares a single-value event and returns its connection callback; an empty handle when the
  // name is already declared.
  SingleAction AddEvent(const std::string& name);
  void RegisterAction(const std::string& name, const SingleAction& action);
  void RemoveAction(const std::string& name, const SingleAction& action);
  void Invoke(const std::string& name, const std::string& label, const Payload& payload);
  // Does what the publisher's connection callback does.
  void InvokeEvent(const std::string& name, const std::string& label, const Payload& payload);
  // Forgets the event and its listeners and hands back the connection callback so that the
  // publisher can drop it; an empty handle when the name is not declared.
  SingleAction RemoveEvent(const std::string& name);

  PairAction AddEvent2(const std::string& name);
  void RegisterAction(const std::string& name, const PairAction& action);
  void RemoveAction(const std::string& name, const PairAction& action);
  void Invoke(const std::string& name, const std::string& label, const Payload& payload1,
              const Payload& payload2);
  PairAction RemoveEvent2(const std::string& name);

 private:
  std::map<std::string, EventData<SingleSlot>> _eventsList;
  std::map<std::string, EventData<PairSlot>> _eventsList2;
};

}  // namespace tl
