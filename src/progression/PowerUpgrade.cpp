#include "progression/PowerUpgrade.h"

#include "engine/PlayerPrefs.h"
#include "progression/LeagueControlService.h"

namespace tl {

void PowerUpgrade::Construct(LeagueControlService& leagueControlService) {
  _leagueControlService = &leagueControlService;
}

std::string PowerUpgrade::Key(const char* prefix) const {
  return prefix + _leagueControlService->GetCurrentLeagueName();
}

int PowerUpgrade::powerLevel() const { return engine::PlayerPrefs::GetInt(Key("PowerLevel"), 1); }

float PowerUpgrade::powerUpgradeValue() const {
  return engine::PlayerPrefs::GetFloat(Key("PowerUpgradeValue"), 0);
}

int PowerUpgrade::powerUpgradeMaxSpeedValue() const {
  return engine::PlayerPrefs::GetInt(Key("PowerUpgradeMaxSpeedValue"), 0);
}

float PowerUpgrade::powerUpgradeCircularMovementSpeed() const {
  return engine::PlayerPrefs::GetFloat(Key("PowerUpgradeCircularMovementSpeed"), 0);
}

}  // namespace tl
