// The timed income boost of the drift screen. incomeRewardValue multiplies the drift income per
// earning tick: 1 normally, 2 while a boost runs.
#pragma once

#include "engine/Component.h"

namespace tl {

class IncomeReward : public engine::Behaviour<IncomeReward> {
 public:
  int incomeRewardValue = 1;
};

}  // namespace tl
