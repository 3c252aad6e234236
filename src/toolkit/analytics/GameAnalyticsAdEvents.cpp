/*
 * Converts the action and the format to integers through the two Decode overloads and passes them
 * on with the network name and placement unchanged.
 */
#include "toolkit/analytics/GameAnalyticsAdEvents.h"

#include "toolkit/local/LocalServices.h"

namespace tl {

void GameAnalyticsAdEvents::SendAdEvent(AdActionsEnum adAction, AdTypes adType,
                                        const std::string& adSdkName,
                                        const std::string& adPlacement) {
  LocalServices::Instance().analytics().NewAdEvent(Decode(adAction), Decode(adType), adSdkName,
                                                   adPlacement);
}

int GameAnalyticsAdEvents::Decode(AdTypes adType) {
  switch (adType) {
    case AdTypes::Banner:
      return 6;
    case AdTypes::Interstitial:
      return 4;
    case AdTypes::Rewarded:
      return 2;
  }
  // Reached only by a value that none of the cases above lists.
  return 0;
}

}  // namespace tl
