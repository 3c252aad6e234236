#include "progression/IncomeUpgrade.h"

#include "engine/PlayerPrefs.h"
#include "progression/LeagueControlService.h"

namespace tl {

void IncomeUpgrade::Construct(LeagueControlService& leagueControlService) {
  _leagueControlService = &leagueControlService;
}

std::string IncomeUpgrade::Key(const char* prefix) const {
  return prefix + _leagueControlService->GetCurrentLeagueName();
}

float IncomeUpgrade::incomeUpgradeValue() const {
  return engine::PlayerPrefs::GetFloat(Key("IncomeUpgradeValue"), 0);
}

}  // namespace tl
