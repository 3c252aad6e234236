// The ad backend when advertising is disabled: it shows nothing, but runs the game's callbacks
// at once and publishes the same shown and hidden events as real ads, so the limiter, and with
// it the rest of the toolkit, behaves as it would with ads.
#pragma once

#include "toolkit/api/IBannerAd.h"
#include "toolkit/api/IInterstial.h"
#include "toolkit/api/IRewardedAd.h"
#include "toolkit/api/ToolkitBackend.h"
#include "toolkit/bus/EventsObserver.h"

namespace tl {

class DummyAdsImplementation : public ToolkitBackend,
                               public IRewardedAd,
                               public IInterstial,
                               public IBannerAd {
 public:
  DummyAdsImplementation();

  void ShowInterstitial(const std::string& placementID) override;
  // Runs rwClosed, then rwCompleted, then publishes shown and hidden.
  bool ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                    std::function<void()> rwClosed) override;
  void ShowBanner() override;
  void HideBanner() override;

 private:
  EventsObserver::SingleSlot _OnInterShown;
  EventsObserver::SingleSlot _OnInterHiden;
  EventsObserver::SingleSlot _OnRWShown;
  EventsObserver::SingleSlot _OnRWHiden;
};

}  // namespace tl
