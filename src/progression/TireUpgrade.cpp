/*
 * Reads the current league's saved tire value and passes it to the engine limiter.
 */
#include "progression/TireUpgrade.h"

#include "drift/EngineLimiter.h"
#include "engine/PlayerPrefs.h"
#include "progression/LeagueControlService.h"

namespace tl {

void TireUpgrade::Construct(LeagueControlService& leagueControlService,
                            EngineLimiter& engineLimiter) {
  _leagueControlService = &leagueControlService;
  _engineLimiter = &engineLimiter;
}

float TireUpgrade::tireUpgradeValue() const {
  return engine::PlayerPrefs::GetFloat(_leagueControlService->LeagueKey("TireUpgradeValue"), 0);
}

// The limiter gets a plain number, so a new saved value or another league needs a further call.
void TireUpgrade::UpdateValues() { _engineLimiter->ChangeTireUpgradeValue(tireUpgradeValue()); }

}  // namespace tl
