// The game-loop moments the toolkit announces on its bus; each value's name is an event name.
#pragma once

#include <cstdint>

namespace tl {

enum class GameLoopEnum : std::int32_t {
  Start = 0,
  Win = 1,
  Fail = 2,
  Init = 3,
  SubscriptionClosed = 4,
  SubscriptionShow = 5,
};

}  // namespace tl
