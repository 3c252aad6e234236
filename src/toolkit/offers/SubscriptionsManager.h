// Runs the subscription offer: once at start-up, and after every N-th finished level (each
// "Win" or "Fail" on the bus counts one). The period N also takes one slot out of every N
// interstitial requests of the ad manager. Counts start at 0 with every run of the game.
#pragma once

#include <functional>
#include <memory>

#include "toolkit/api/ISubscription.h"
#include "toolkit/bus/EventsObserver.h"

namespace tl {

class SubscriptionsManager {
 public:
  // The offer period in finished levels: 5 until a manager reads the settings.
  static int SubscriptionEvery;

  explicit SubscriptionsManager(std::shared_ptr<ISubscription> implementation);
  ~SubscriptionsManager();
  SubscriptionsManager(const SubscriptionsManager&) = delete;
  SubscriptionsManager& operator=(const SubscriptionsManager&) = delete;

  // True when `level` is a whole multiple of the period; a period of 0 is never due and a
  // negative one counts as its size (-1 makes every level due).
  static bool CanShowSubscription(int level);
  // The same rule for any count and period (the rate-us prompt uses it too).
  static bool IsWholeMultiple(int count, int period);

  void AutoSubscription(const std::string& eventName, const Payload& level);
  void ShowSubscription();
  void FirstSubscription(std::function<void()> onSubscriptionClosed);

  ISubscription& subscriptionImpl() const { return *_subscriptionImpl; }

 private:
  int _curLevel = 0;
  std::shared_ptr<ISubscription> _subscriptionImpl;
  EventsObserver::SingleAction _autoSubscription;
};

}  // namespace tl
