#include "economy/TireUpgrade.h"

#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tl {

void TireUpgrade::DescribeFields(engine::Fields<TireUpgrade>& fields) {
  DescribeUpgradeFields(fields);
}

TireUpgrade::TireUpgrade() : Behaviour(kKeyPrefix, "tire", "drift_tire_upgrade") {}

void TireUpgrade::Construct(LeagueControlService& leagueControlService,
                            NitroHandler& nitroHandler) {
  ConstructUpgrade(leagueControlService, nitroHandler);
}

float TireUpgrade::tireUpgradeValue() const {
  return engine::PlayerPrefs::GetFloat(Key(kValueKey), 0);
}

void TireUpgrade::UpdateValues() { _tireUpgradeValueChanged.Invoke(tireUpgradeValue()); }

void TireUpgrade::Start() {
  CarUpgrade::Start();
  // A restarted game drives with the relief already bought.
  UpdateValues();
}

void TireUpgrade::RaiseValues() {
  engine::PlayerPrefs::SetFloat(Key(kValueKey), tireUpgradeValue() + kTireUpgradeValuePerLevel);
  UpdateValues();
}

bool TireUpgrade::IsMaxLevel() const {
  // The next level fits when it stays within the bound; half a step of slack, because the
  // stored sum of float steps drifts a little from whole levels.
  return CarUpgrade::IsMaxLevel() ||
         tireUpgradeValue() + kTireUpgradeValuePerLevel * 0.5f > _maxTireUpgradeValue;
}

}  // namespace tl
