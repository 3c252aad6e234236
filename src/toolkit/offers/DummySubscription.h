// The subscription offer of this build: no window, but the offer's notifications and the
// caller's close callback run at once, in order: "SubscriptionShow", the callback,
// "SubscriptionClosed". It takes its two events off the bus when destroyed.
#pragma once

#include "toolkit/api/ISubscription.h"
#include "toolkit/api/ToolkitBackend.h"
#include "toolkit/bus/EventsObserver.h"

namespace tl {

class DummySubscription : public ToolkitBackend, public ISubscription {
 public:
  DummySubscription();
  ~DummySubscription() override;
  DummySubscription(const DummySubscription&) = delete;
  DummySubscription& operator=(const DummySubscription&) = delete;

  void ShowSubscription(std::function<void()> windowClosed) override;
  void FirstSubscription(std::function<void()> onSubscriptionClosed) override;

 private:
  EventsObserver::SingleSlot _onSubscriptionShow;
  EventsObserver::SingleSlot _onSubscriptionClosed;
};

}  // namespace tl
