// The subscription-offer record of the toolkit settings.
#pragma once

namespace tl {

struct SubscriptionSettings {
  bool isEnabled = true;  // authored, read by nothing
  int showSubscriptionEvery = 5;
};

}  // namespace tl
