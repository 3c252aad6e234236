/*
 * Reads the saved income bonus of the league in play from PlayerPrefs on each call, falling back
 * to 0; Construct must run first.
 */
#include "progression/IncomeUpgrade.h"

#include "engine/PlayerPrefs.h"
#include "progression/LeagueControlService.h"

namespace tl {

void IncomeUpgrade::Construct(LeagueControlService& leagueControlService) {
  _leagueControlService = &leagueControlService;
}

float IncomeUpgrade::incomeUpgradeValue() const {
  return engine::PlayerPrefs::GetFloat(_leagueControlService->LeagueKey("IncomeUpgradeValue"), 0);
}

}  // namespace tl
