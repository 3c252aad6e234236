// Measures scaled game time from the moment it is made or restarted, for ramps and timed effects,
// by the rule of the waits: a ramp of a whole number of frames reaches its end on that frame.
#pragma once

#include <algorithm>

#include "engine/Time.h"

namespace engine {

class GameTimer {
 public:
  GameTimer() : start_(Time::timeAsDouble()) {}

  void Restart() { start_ = Time::timeAsDouble(); }
  double elapsedSeconds() const { return Time::timeAsDouble() - start_; }
  bool HasElapsed(double seconds) const { return Time::HasElapsed(start_, seconds); }
  // The share of `seconds` gone by, in [0, 1]: exactly 1 once they have elapsed.
  float Progress(double seconds) const {
    if (HasElapsed(seconds)) return 1;
    return static_cast<float>(std::clamp(elapsedSeconds() / seconds, 0.0, 1.0));
  }

 private:
  double start_;
};

}  // namespace engine
