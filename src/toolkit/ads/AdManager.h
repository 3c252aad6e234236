// The game's single entry for advertisements. Interstitial requests are counted and forwarded
// only when the subscription offer does not claim the request's slot and the limiter allows
// it; the game never waits for them. Rewarded requests are always forwarded; one that finds no
// advertisement ready is counted, so the player hears that it is loading. With automatic
// interstitials on, every level win and loss requests one ("OnWinScreen", "OnLoseScreen").
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/ads/AdsLimiter.h"
#include "toolkit/api/IInterstial.h"
#include "toolkit/api/IRewardedAd.h"
#include "toolkit/bus/EventsObserver.h"

namespace tl {

class AdManager {
 public:
  AdManager(std::shared_ptr<IInterstial> interstitialSystem,
            std::shared_ptr<IRewardedAd> rewardedSystem, std::unique_ptr<AdsLimiter> adsLimiter);
  ~AdManager();
  AdManager(const AdManager&) = delete;
  AdManager& operator=(const AdManager&) = delete;

  void ShowInterstitialAd(const std::string& placementId);
  // rwCompleted runs when the reward is earned, rwClosed when the ad closes; with no ad ready
  // neither runs. The reward is to be applied only in rwCompleted.
  void ShowRewardedAd(const std::string& placementId, std::function<void()> rwCompleted,
                      std::function<void()> rwClosed);

  AdsLimiter& adsLimiter() { return *_adsLimiter; }
  // How many rewarded requests found no advertisement ready (or the limiter closed): each one
  // asks the overlay to say that the advertisement is loading.
  int rewardedRefusals() const { return _rewardedRefusals; }

 private:
  std::shared_ptr<IInterstial> _interstitialSystem;
  std::shared_ptr<IRewardedAd> _rewardedSystem;
  std::unique_ptr<AdsLimiter> _adsLimiter;
  int _playedLvl = 0;
  int _rewardedRefusals = 0;
  bool _useAutoInter = false;
  EventsObserver::SingleAction _onWin;
  EventsObserver::SingleAction _onFail;
};

}  // namespace tl
