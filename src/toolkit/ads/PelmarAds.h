// The second ad provider's ads, which this build does not select: it declares the shown and
// hidden events but never has an advertisement, so nothing is shown and no callback runs. When
// destroyed it takes its events off the bus again.
#pragma once

#include "toolkit/api/IAdAvaliability.h"
#include "toolkit/api/IInterstial.h"
#include "toolkit/api/IRewardedAd.h"
#include "toolkit/api/ToolkitBackend.h"
#include "toolkit/bus/EventsObserver.h"

namespace tl {

class PelmarAds : public ToolkitBackend,
                  public IInterstial,
                  public IRewardedAd,
                  public IAdAvaliability {
 public:
  PelmarAds();
  ~PelmarAds() override;
  PelmarAds(const PelmarAds&) = delete;
  PelmarAds& operator=(const PelmarAds&) = delete;

  void ShowInterstitial(const std::string&) override {}
  bool ShowRewarded(const std::string&, std::function<void()>, std::function<void()>) override {
    return false;
  }
  bool IsAdAvaliable(AdTypes) override { return false; }

 private:
  EventsObserver::SingleSlot _OnInterShown;
  EventsObserver::SingleSlot _OnInterHiden;
  EventsObserver::SingleSlot _OnRWShown;
  EventsObserver::SingleSlot _OnRWHiden;
};

}  // namespace tl
