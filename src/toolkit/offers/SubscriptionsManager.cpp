/*
 * Counts "Win" and "Fail" events and asks the implementation for an offer when the count reaches a
 * multiple of the period. The constructor registers one handler for both events and loads the
 * period; the destructor removes the handler, which captures this. The period is static, so the
 * manager constructed last sets it for every caller of CanShowSubscription.
 */
#include "toolkit/offers/SubscriptionsManager.h"

#include <cstdlib>

#include "toolkit/bus/AdEventsNameCreator.h"
#include "toolkit/core/SDKSettings.h"

namespace tl {

int SubscriptionsManager::SubscriptionEvery = 5;

SubscriptionsManager::SubscriptionsManager(std::shared_ptr<ISubscription> implementation)
    : _subscriptionImpl(std::move(implementation)),
      _autoSubscription(
          EventsObserver::SingleSlot::Make([this](const std::string& name, const Payload& level) {
            AutoSubscription(name, level);
          })) {
  EventsObserver& bus = EventsObserver::Instance();
  bus.RegisterAction(AdEventsNameCreator::GetName(GameLoopEnum::Win), _autoSubscription);
  bus.RegisterAction(AdEventsNameCreator::GetName(GameLoopEnum::Fail), _autoSubscription);
  SubscriptionEvery = SDKSettings::Instance().subscriptionSettings().showSubscriptionEvery;
}

SubscriptionsManager::~SubscriptionsManager() {
  EventsObserver& bus = EventsObserver::Instance();
  bus.RemoveAction(AdEventsNameCreator::GetName(GameLoopEnum::Win), _autoSubscription);
  bus.RemoveAction(AdEventsNameCreator::GetName(GameLoopEnum::Fail), _autoSubscription);
}

bool SubscriptionsManager::IsWholeMultiple(int count, int period) {
  // Widened, so that the most negative period has a size.
  const long long size = std::llabs(static_cast<long long>(period));
  // The zero test comes first because a remainder by zero is undefined. Count 6 with period -3
  // gives 6 % 3 == 0, so true; count 0 is a multiple of any nonzero period.
  return size != 0 && count % size == 0;
}

bool SubscriptionsManager::CanShowSubscription(int level) {
  return IsWholeMultiple(level, SubscriptionEvery);
}

void SubscriptionsManager::AutoSubscription(const std::string&, const Payload&) {
  // Counting before the test makes the first finished level 1, so a period of 5 is first due on
  // the fifth level and not at the start.
  ++_curLevel;
  if (CanShowSubscription(_curLevel)) {
    ShowSubscription();
  }
}

void SubscriptionsManager::ShowSubscription() {
  // A callable that does nothing is passed, not an empty function, so an implementation may call
  // it without a check.
  _subscriptionImpl->ShowSubscription([] {});
}

void SubscriptionsManager::FirstSubscription(std::function<void()> onSubscriptionClosed) {
  _subscriptionImpl->FirstSubscription(std::move(onSubscriptionClosed));
}

}  // namespace tl
