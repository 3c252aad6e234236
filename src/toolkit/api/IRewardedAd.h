// Shows a rewarded advertisement: rwCompleted runs when the reward is earned, rwClosed when the
// advertisement closes; with no advertisement ready neither runs and ShowRewarded is false.
#pragma once

#include <functional>
#include <string>

namespace tl {

class IRewardedAd {
 public:
  virtual ~IRewardedAd() = default;
  virtual bool ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                            std::function<void()> rwClosed) = 0;
};

}  // namespace tl
