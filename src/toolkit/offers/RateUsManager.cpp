/*
 * Counts finished levels from the bus and decides after each one whether to prompt. The count is
 * its own, while the subscription rule and period come from SubscriptionsManager, so the two agree
 * only if both managers heard the same levels.
 */
#include "toolkit/offers/RateUsManager.h"

#include "toolkit/bus/AdEventsNameCreator.h"
#include "toolkit/core/SDKSettings.h"
#include "toolkit/offers/SubscriptionsManager.h"

namespace tl {

RateUsManager::RateUsManager(std::shared_ptr<IRateUs> implementation)
    : _rateUsImplementation(std::move(implementation)),
      _shouldShowEveryN(SDKSettings::Instance().rateUsSettings().shouldShowRateUsEveryNLevels),
      _showRateUs(EventsObserver::SingleSlot::Make(
          [this](const std::string& name, const Payload& parametrs) {
            ShowRateUs(name, parametrs);
          })) {
  EventsObserver& bus = EventsObserver::Instance();
  bus.RegisterAction(AdEventsNameCreator::GetName(GameLoopEnum::Win), _showRateUs);
  bus.RegisterAction(AdEventsNameCreator::GetName(GameLoopEnum::Fail), _showRateUs);
}

// The registered handler captures this, so both registrations have to go before the object does.
RateUsManager::~RateUsManager() {
  EventsObserver& bus = EventsObserver::Instance();
  bus.RemoveAction(AdEventsNameCreator::GetName(GameLoopEnum::Win), _showRateUs);
  bus.RemoveAction(AdEventsNameCreator::GetName(GameLoopEnum::Fail), _showRateUs);
}

void RateUsManager::ShowRateUs(const std::string&, const Payload&) {
  ++_playedLvls;
  // With a rating period of 5 and a subscription period of 10, levels 5 and 15 prompt and level 10
  // does not. With equal periods the prompt never appears.
  if (SubscriptionsManager::IsWholeMultiple(_playedLvls, _shouldShowEveryN) &&
      !SubscriptionsManager::CanShowSubscription(_playedLvls)) {
    _rateUsImplementation->ShowRateUS();
  }
}

}  // namespace tl
