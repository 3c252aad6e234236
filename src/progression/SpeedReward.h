// The timed speed boost of the drift screen. speedRewardValue multiplies the drift circling speed
// and the shown drift speed: 1 normally, 1.5 while a boost runs.
#pragma once

#include "engine/Component.h"

namespace tl {

class SpeedReward : public engine::Behaviour<SpeedReward> {
 public:
  float speedRewardValue = 1;
};

}  // namespace tl
