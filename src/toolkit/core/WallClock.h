// The toolkit's wall clock, in seconds since the Unix epoch: the ad limiter's cooldowns, the
// played time and the level timer all read it. It reads the engine's wall clock (simulated from
// the frames in headless runs); a test replaces it to step time exactly.
#pragma once

#include <functional>

namespace tl {

class WallClock {
 public:
  static double Now();
  // An empty function restores the engine's clock.
  static void Use(std::function<double()> clock);
  // Whole seconds from `since` to now, truncated toward zero, as the toolkit counts elapsed time.
  static int WholeSecondsSince(double since);
};

}  // namespace tl
