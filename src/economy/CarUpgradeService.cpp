/*
 * Redraws the labels of the three upgrades from the current league's saved values, then has the
 * tire upgrade apply its own. The new league must already be in place when this runs.
 */
#include "economy/CarUpgradeService.h"

#include "economy/IncomeUpgrade.h"
#include "economy/PowerUpgrade.h"
#include "economy/TireUpgrade.h"
#include "engine/Prefab.h"

namespace tl {

void CarUpgradeService::UpgradeValues() {
  tireUpgrade->UpdateText();
  powerUpgrade->UpdateText();
  incomeUpgrade->UpdateText();
  tireUpgrade->UpdateValues();
}

void CarUpgradeService::DescribeFields(engine::Fields<CarUpgradeService>& fields) {
  fields.Link("tireUpgrade", &CarUpgradeService::tireUpgrade);
  fields.Link("powerUpgrade", &CarUpgradeService::powerUpgrade);
  fields.Link("incomeUpgrade", &CarUpgradeService::incomeUpgrade);
}

}  // namespace tl
