// Shows an interstitial advertisement for a placement; the caller never waits for it.
#pragma once

#include <string>

namespace tl {

class IInterstial {
 public:
  virtual ~IInterstial() = default;
  virtual void ShowInterstitial(const std::string& placementID) = 0;
};

}  // namespace tl
