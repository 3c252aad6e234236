/*
 * Redraws labels that would otherwise keep the previous league's text, since CarUpgrade rewrites
 * them only at start and after a purchase; the tire upgrade alone also has its values reapplied.
 */
#include "progression/CarUpgradeService.h"

#include "engine/Prefab.h"
#include "progression/IncomeUpgrade.h"
#include "progression/PowerUpgrade.h"
#include "progression/TireUpgrade.h"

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
