// Sends ad events to the game analytics service, translating the toolkit's ad format to the
// service's numbering (the actions already match). Nothing in this build calls it.
#pragma once

#include "toolkit/api/IAdEvents.h"
#include "toolkit/api/ToolkitBackend.h"

namespace tl {

class GameAnalyticsAdEvents : public ToolkitBackend, public IAdEvents {
 public:
  void SendAdEvent(AdActionsEnum adAction, AdTypes adType, const std::string& adSdkName,
                   const std::string& adPlacement) override;

  // The service's ad type: banner 6, interstitial 4, rewarded video 2, anything else 0.
  static int Decode(AdTypes adType);
  static int Decode(AdActionsEnum adAction) { return static_cast<int>(adAction); }
};

}  // namespace tl
