/*
 * Advances real, scaled and physics time as separate compensated sums, and holds the pointer to
 * the clock that the static Time accessors read.
 */
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Clock fallbackClock;
// Starts at the fallback, so the accessors have a clock to read before Use is called.
Clock* currentClock = &fallbackClock;
}  // namespace

void TimeSum::Add(double seconds) {
  const double next = sum_ + seconds;
  // Whatever the addition rounded away, from the smaller of the two terms.
  compensation_ +=
      std::abs(sum_) >= std::abs(seconds) ? (sum_ - next) + seconds : (seconds - next) + sum_;
  sum_ = next;
}

void Clock::Advance(double realDeltaSeconds, double maximumDeltaSeconds) {
  ++frameCount;
  unscaledDeltaTime = realDeltaSeconds;
  unscaledSum_.Add(realDeltaSeconds);
  unscaledTime = unscaledSum_.value();
  // Capped before scaling: a 0.5 s frame with a maximum of 0.1 and a time scale of 2 adds 0.2 s.
  deltaTime = std::min(realDeltaSeconds, maximumDeltaSeconds) * timeScale;
  scaledSum_.Add(deltaTime);
  time = scaledSum_.value();
}

void Clock::AdvanceFixedStep() {
  fixedSum_.Add(kFixedDeltaSeconds);
  fixedTime = fixedSum_.value();
}

Clock& Time::Current() { return *currentClock; }

void Time::Use(Clock* clock) { currentClock = clock ? clock : &fallbackClock; }

void Time::SetTimeScale(float scale) { Current().timeScale = std::max(0.0f, scale); }

}  // namespace engine
