/*
 * Declares four ad events on the bus for as long as the object lives. The constructor links each
 * event to a slot, and the destructor undoes each link under the same name.
 */
#include "toolkit/ads/PelmarAds.h"

#include "toolkit/bus/AdEventsNameCreator.h"

namespace tl {
namespace {

std::string Name(AdTypes type, AdActionsEnum action) {
  return AdEventsNameCreator::GetName(type, action);
}

}  // namespace

PelmarAds::PelmarAds() {
  EventsObserver& bus = EventsObserver::Instance();
  _OnInterShown.Add(bus.AddEvent(Name(AdTypes::Interstitial, AdActionsEnum::Shown)));
  _OnRWShown.Add(bus.AddEvent(Name(AdTypes::Rewarded, AdActionsEnum::Shown)));
  _OnRWHiden.Add(bus.AddEvent(Name(AdTypes::Rewarded, AdActionsEnum::Hiden)));
  _OnInterHiden.Add(bus.AddEvent(Name(AdTypes::Interstitial, AdActionsEnum::Hiden)));
}

PelmarAds::~PelmarAds() {
  EventsObserver& bus = EventsObserver::Instance();
  // RemoveEvent takes the event off the bus and returns the callback to detach from the slot. The
  // names here must stay paired with the constructor's, or an event would remain declared.
  _OnInterShown.Remove(bus.RemoveEvent(Name(AdTypes::Interstitial, AdActionsEnum::Shown)));
  _OnRWShown.Remove(bus.RemoveEvent(Name(AdTypes::Rewarded, AdActionsEnum::Shown)));
  _OnRWHiden.Remove(bus.RemoveEvent(Name(AdTypes::Rewarded, AdActionsEnum::Hiden)));
  _OnInterHiden.Remove(bus.RemoveEvent(Name(AdTypes::Interstitial, AdActionsEnum::Hiden)));
}

}  // namespace tl
