/*
 * Looks up the saved power values of the league in play on each call and caches none of them, so
 * Construct must have supplied the league service before the first read.
 */
#include "progression/PowerUpgrade.h"

#include "engine/PlayerPrefs.h"
#include "progression/LeagueControlService.h"

namespace tl {

void PowerUpgrade::Construct(LeagueControlService& leagueControlService) {
  _leagueControlService = &leagueControlService;
}

// A league with nothing saved shows level 1, while the three bonuses below fall back to 0.
int PowerUpgrade::powerLevel() const {
  return engine::PlayerPrefs::GetInt(_leagueControlService->LeagueKey("PowerLevel"), 1);
}

float PowerUpgrade::powerUpgradeValue() const {
  return engine::PlayerPrefs::GetFloat(_leagueControlService->LeagueKey("PowerUpgradeValue"), 0);
}

int PowerUpgrade::powerUpgradeMaxSpeedValue() const {
  return engine::PlayerPrefs::GetInt(_leagueControlService->LeagueKey("PowerUpgradeMaxSpeedValue"),
                                     0);
}

float PowerUpgrade::powerUpgradeCircularMovementSpeed() const {
  return engine::PlayerPrefs::GetFloat(
      _leagueControlService->LeagueKey("PowerUpgradeCircularMovementSpeed"), 0);
}

}  // namespace tl
