// Refreshes the three car upgrades after a league change, so that they show and apply the new
// league's saved values.
#pragma once

#include "engine/Component.h"

namespace tl {

class IncomeUpgrade;
class PowerUpgrade;
class TireUpgrade;

class CarUpgradeService : public engine::Behaviour<CarUpgradeService> {
 public:
  static void DescribeFields(engine::Fields<CarUpgradeService>& fields);
  TireUpgrade* tireUpgrade = nullptr;
  PowerUpgrade* powerUpgrade = nullptr;
  IncomeUpgrade* incomeUpgrade = nullptr;

  // After a league change: the three buttons show the new league's levels and prices, and the
  // engine limiter takes its tire value.
  void UpgradeValues();
};

}  // namespace tl
