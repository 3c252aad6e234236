// Builds every event name of the toolkit's bus from the three enumerations, so that no part of
// the toolkit spells an event name itself and publisher and listeners always agree.
#pragma once

#include <string>

#include "toolkit/bus/AdActionsEnum.h"
#include "toolkit/bus/AdTypes.h"
#include "toolkit/bus/GameLoopEnum.h"

namespace tl {

class AdEventsNameCreator {
 public:
  // The value's own name: Win gives "Win".
  static std::string GetName(GameLoopEnum gameLoopAction);
  // The type's name followed directly by the action's: (Interstitial, Hiden) gives
  // "InterstitialHiden".
  static std::string GetName(AdTypes adType, AdActionsEnum action);
};

}  // namespace tl
