/*
 * Plays a whole subscription offer inside one call, with no state kept between offers. The
 * constructor ties two slots to named bus events, ShowSubscription fires them around the caller's
 * callback, and the destructor unties them under the same names. FirstSubscription takes the same
 * path as a later offer.
 */
#include "toolkit/offers/DummySubscription.h"

#include "toolkit/bus/AdEventsNameCreator.h"
#include "toolkit/core/ToluGamesLoger.h"

namespace tl {
namespace {

std::string ShowName() { return AdEventsNameCreator::GetName(GameLoopEnum::SubscriptionShow); }
std::string ClosedName() { return AdEventsNameCreator::GetName(GameLoopEnum::SubscriptionClosed); }

}  // namespace

DummySubscription::DummySubscription() {
  EventsObserver& bus = EventsObserver::Instance();
  _onSubscriptionShow.Add(bus.AddEvent(ShowName()));
  _onSubscriptionClosed.Add(bus.AddEvent(ClosedName()));
}

DummySubscription::~DummySubscription() {
  EventsObserver& bus = EventsObserver::Instance();
  _onSubscriptionClosed.Remove(bus.RemoveEvent(ClosedName()));
  _onSubscriptionShow.Remove(bus.RemoveEvent(ShowName()));
}

void DummySubscription::ShowSubscription(std::function<void()> windowClosed) {
  _onSubscriptionShow.Invoke("SubscriptionShow", Payload("1"));
  ToluGamesLoger::DebugLog("[DummySubscription]Subscription shown");
  // An empty std::function throws when called, so a caller without a callback goes straight on to
  // the closed event.
  if (windowClosed) {
    windowClosed();
  }
  _onSubscriptionClosed.Invoke("SubscriptionClosed", Payload("1"));
}

void DummySubscription::FirstSubscription(std::function<void()> onSubscriptionClosed) {
  ShowSubscription(std::move(onSubscriptionClosed));
}

}  // namespace tl
