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

std::string TireUpgrade::Key(const char* prefix) const {
  return prefix + _leagueControlService->GetCurrentLeagueName();
}

float TireUpgrade::tireUpgradeValue() const {
  return engine::PlayerPrefs::GetFloat(Key("TireUpgradeValue"), 0);
}

void TireUpgrade::UpdateValues() { _engineLimiter->ChangeTireUpgradeValue(tireUpgradeValue()); }

}  // namespace tl
