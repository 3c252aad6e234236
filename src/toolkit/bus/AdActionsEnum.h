// What happened to an advertisement; the second half of every advertisement event name. The
// numbers 0 to 6 match the analytics service's ad actions, so they are sent unchanged.
#pragma once

#include <cstdint>

namespace tl {

enum class AdActionsEnum : std::int32_t {
  Undefined = 0,
  Clicked = 1,
  Shown = 2,
  Failed = 3,
  RewardRecieved = 4,
  Request = 5,
  Loaded = 6,
  Hiden = 7,
};

}  // namespace tl
