// The income upgrade of the drift screen. Its value is saved per league (the current league's
// name appended to the key), so every read follows a league change at once.
#pragma once

#include <string>

#include "engine/Component.h"

namespace tl {

class LeagueControlService;

class IncomeUpgrade : public engine::Behaviour<IncomeUpgrade> {
 public:
  void Construct(LeagueControlService& leagueControlService);

  // Extra drift income per earning tick.
  float incomeUpgradeValue() const;

 private:
  LeagueControlService* _leagueControlService = nullptr;
};

}  // namespace tl
