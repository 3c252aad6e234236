// Shows interstitial and rewarded advertisements through the advertising mediation service and
// answers whether one is ready. Whenever an ad of a format closes or fails to display, the next
// one of that format is loaded. A rewarded ad being shown holds the game's two callbacks: the
// reward callback runs when the service reports the reward, the close callback when the ad
// closes, and after the close neither can run again for that ad. A second show before the first
// closes replaces the callbacks.
#pragma once

#include <functional>
#include <string>

#include "toolkit/api/IAdAvaliability.h"
#include "toolkit/api/IInterstial.h"
#include "toolkit/api/IRewardedAd.h"
#include "toolkit/api/ToolkitBackend.h"
#include "toolkit/bus/EventsObserver.h"
#include "toolkit/local/LocalAdService.h"

namespace tl {

class ApplovingAds : public ToolkitBackend,
                     public IInterstial,
                     public IRewardedAd,
                     public IAdAvaliability {
 public:
  ApplovingAds();

  void ShowInterstitial(const std::string& placementID) override;
  bool ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                    std::function<void()> rwClosed) override;
  bool IsAdAvaliable(AdTypes type) override;

  bool IsRewardedVideoReady() const;
  bool IsInterstitialReady() const;
  bool IsBannerReady() const;

 private:
  void OnAdReward(const std::string& name, const Payload& reward, const Payload& info);
  void OnAdClose(const std::string& name, const Payload& info);

  std::function<void()> _rwRewarded;
  std::function<void()> _rwClosed;
  std::string _interstitialKey;
  std::string _rewardedKey;
  // Handles of this object's own handlers, so that exactly these can be taken off again.
  LocalAdService::AdFailureSlot::Action _onAdReward;
  EventsObserver::SingleAction _onAdClose;
};

}  // namespace tl
