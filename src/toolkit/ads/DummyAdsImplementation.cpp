/*
 * Plays the part of an ad provider by declaring four bus events at construction and firing them
 * from the show calls. Everything runs synchronously, so listeners and callbacks have finished
 * before a show call returns.
 */
#include "toolkit/ads/DummyAdsImplementation.h"

#include "toolkit/bus/AdEventsNameCreator.h"
#include "toolkit/core/ToluGamesLoger.h"

namespace tl {

DummyAdsImplementation::DummyAdsImplementation() {
  EventsObserver& bus = EventsObserver::Instance();
  // AddEvent returns an empty handle if the name is already declared, and Add ignores it; that
  // slot then publishes nothing.
  _OnInterShown.Add(
      bus.AddEvent(AdEventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Shown)));
  _OnRWShown.Add(
      bus.AddEvent(AdEventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Shown)));
  _OnInterHiden.Add(
      bus.AddEvent(AdEventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hiden)));
  _OnRWHiden.Add(
      bus.AddEvent(AdEventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hiden)));
}

void DummyAdsImplementation::ShowInterstitial(const std::string& placementID) {
  ToluGamesLoger::DebugLog("Show Dummy inter " + placementID);
  // Placement "menu" gives the label "InterShow menu"; listeners are found by event name, not by
  // this label.
  _OnInterShown.Invoke("InterShow " + placementID, Payload(1));
  _OnInterHiden.Invoke("InterHiden " + placementID, Payload(1));
}

bool DummyAdsImplementation::ShowRewarded(const std::string& placementId,
                                          std::function<void()> rwCompleted,
                                          std::function<void()> rwClosed) {
  ToluGamesLoger::DebugLog("Show Dummy rw " + placementId);
  // Calling an empty std::function throws, so the checks let a caller omit either callback.
  if (rwClosed) {
    rwClosed();
  }
  if (rwCompleted) {
    rwCompleted();
  }
  _OnRWShown.Invoke("RWShow " + placementId, Payload(1));
  _OnRWHiden.Invoke("RWHiden " + placementId, Payload(1));
  return true;
}

void DummyAdsImplementation::ShowBanner() { ToluGamesLoger::DebugLog("Show Dummy banner"); }

void DummyAdsImplementation::HideBanner() { ToluGamesLoger::DebugLog("Hide Dummy banner"); }

}  // namespace tl
