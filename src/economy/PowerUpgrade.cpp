/*
 * Keeps the effects of the power upgrade as three running totals in the preferences, each under
 * its own key made by Key. RaiseValues adds one level's worth to each total, and the getters read
 * them back, 0 before the first purchase. Nothing is cached in the component, so a getter follows
 * whatever key is current.
 */
#include "economy/PowerUpgrade.h"

#include "economy/LeagueControlService.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tl {

namespace {

constexpr float kCircularMovementSpeedPerLevel = 0.01f;

}  // namespace

void PowerUpgrade::DescribeFields(engine::Fields<PowerUpgrade>& fields) {
  DescribeUpgradeFields(fields);
}

PowerUpgrade::PowerUpgrade() : Behaviour(kKeyPrefix, "power", "drift_power_upgrade") {}

void PowerUpgrade::Construct(LeagueControlService& leagueControlService,
                             NitroHandler& nitroHandler) {
  ConstructUpgrade(leagueControlService, nitroHandler);
}

float PowerUpgrade::powerUpgradeValue() const {
  return engine::PlayerPrefs::GetFloat(Key(kValueKey), 0);
}

int PowerUpgrade::powerUpgradeMaxSpeedValue() const {
  return engine::PlayerPrefs::GetInt(Key(kMaxSpeedValueKey), 0);
}

float PowerUpgrade::powerUpgradeCircularMovementSpeed() const {
  return engine::PlayerPrefs::GetFloat(Key(kCircularMovementSpeedKey), 0);
}

// Totals are not recomputed from the level, so this must run exactly once per level bought: three
// runs from empty keys leave a top speed of 3 and a circling factor of about 0.03.
void PowerUpgrade::RaiseValues() {
  engine::PlayerPrefs::SetFloat(
      Key(kValueKey), powerUpgradeValue() + _leagueControlService->GetPowerIncreaseValue());
  engine::PlayerPrefs::SetInt(Key(kMaxSpeedValueKey), powerUpgradeMaxSpeedValue() + 1);
  engine::PlayerPrefs::SetFloat(
      Key(kCircularMovementSpeedKey),
      powerUpgradeCircularMovementSpeed() + kCircularMovementSpeedPerLevel);
}

void PowerUpgrade::UpdateText() {
  // The label is redrawn first, so listeners run when the new level is already on screen.
  CarUpgrade::UpdateText();
  _levelShown.Invoke();
}

}  // namespace tl
