/*
 * Writes one log line for each banner call and changes no state.
 */
#include "toolkit/ads/PelmarInit.h"

#include "toolkit/core/ToluGamesLoger.h"

namespace tl {

void PelmarInit::ShowBanner() { ToluGamesLoger::DebugLog("[Pelmar] show Banner"); }

void PelmarInit::HideBanner() { ToluGamesLoger::DebugLog("[Pelmar] Hide Banner"); }

}  // namespace tl
