// The income upgrade of the home screen: each level adds the league's income increase to every
// drift earning tick. Its values are saved per league.
#pragma once

#include "economy/CarUpgrade.h"

namespace tl {

class LeagueControlService;
class NitroHandler;

class IncomeUpgrade : public engine::Behaviour<IncomeUpgrade, CarUpgrade> {
 public:
  static constexpr const char* kKeyPrefix = "Income";

  IncomeUpgrade();

  static void DescribeFields(engine::Fields<IncomeUpgrade>& fields);

  void Construct(LeagueControlService& leagueControlService, NitroHandler& nitroHandler);

  // Extra drift income per earning tick.
  float incomeUpgradeValue() const;

  float upgradeValue() const override { return incomeUpgradeValue(); }

 protected:
  void RaiseValues() override;
};

}  // namespace tl
