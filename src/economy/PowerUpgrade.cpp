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

PowerUpgrade::PowerUpgrade() : Behaviour("Power", "power", "drift_power_upgrade") {}

void PowerUpgrade::Construct(LeagueControlService& leagueControlService,
                             NitroHandler& nitroHandler) {
  ConstructUpgrade(leagueControlService, nitroHandler);
}

float PowerUpgrade::powerUpgradeValue() const {
  return engine::PlayerPrefs::GetFloat(Key("UpgradeValue"), 0);
}

int PowerUpgrade::powerUpgradeMaxSpeedValue() const {
  return engine::PlayerPrefs::GetInt(Key("UpgradeMaxSpeedValue"), 0);
}

float PowerUpgrade::powerUpgradeCircularMovementSpeed() const {
  return engine::PlayerPrefs::GetFloat(Key("UpgradeCircularMovementSpeed"), 0);
}

void PowerUpgrade::RaiseValues() {
  engine::PlayerPrefs::SetFloat(
      Key("UpgradeValue"), powerUpgradeValue() + _leagueControlService->GetPowerIncreaseValue());
  engine::PlayerPrefs::SetInt(Key("UpgradeMaxSpeedValue"), powerUpgradeMaxSpeedValue() + 1);
  engine::PlayerPrefs::SetFloat(
      Key("UpgradeCircularMovementSpeed"),
      powerUpgradeCircularMovementSpeed() + kCircularMovementSpeedPerLevel);
}

void PowerUpgrade::UpdateText() {
  CarUpgrade::UpdateText();
  _levelShown.Invoke();
}

}  // namespace tl
