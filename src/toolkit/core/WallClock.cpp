#include "toolkit/core/WallClock.h"

#include <cmath>
#include <limits>

#include "engine/Time.h"

namespace tl {
namespace {

std::function<double()>& Override() {
  static std::function<double()> clock;
  return clock;
}

}  // namespace

double WallClock::Now() { return Override() ? Override()() : engine::Time::WallClockSeconds(); }

void WallClock::Use(std::function<double()> clock) { Override() = std::move(clock); }

int WallClock::WholeSecondsSince(double since) {
  const double seconds = std::trunc(Now() - since);
  // A clock jump of decades must not overflow the count.
  constexpr double kMax = std::numeric_limits<int>::max();
  return static_cast<int>(std::fmax(-kMax, std::fmin(kMax, seconds)));
}

}  // namespace tl
