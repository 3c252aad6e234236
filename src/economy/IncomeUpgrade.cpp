/*
 * Supplies what sets the income upgrade apart from the shared one: its key prefix, snapshot name
 * and advertisement placement, and a single saved value.
 */
#include "economy/IncomeUpgrade.h"

#include "economy/LeagueControlService.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tl {

void IncomeUpgrade::DescribeFields(engine::Fields<IncomeUpgrade>& fields) {
  DescribeUpgradeFields(fields);
}

IncomeUpgrade::IncomeUpgrade() : Behaviour(kKeyPrefix, "income", "drift_income_upgrade") {}

void IncomeUpgrade::Construct(LeagueControlService& leagueControlService,
                              NitroHandler& nitroHandler) {
  ConstructUpgrade(leagueControlService, nitroHandler);
}

float IncomeUpgrade::incomeUpgradeValue() const {
  return engine::PlayerPrefs::GetFloat(Key(kValueKey), 0);
}

// The value starts at 0, so level 1 adds nothing; with an income increase of 5, level 2 gives 5
// and level 3 gives 10.
void IncomeUpgrade::RaiseValues() {
  engine::PlayerPrefs::SetFloat(
      Key(kValueKey), incomeUpgradeValue() + _leagueControlService->GetIncomeIncreaseValue());
}

}  // namespace tl
