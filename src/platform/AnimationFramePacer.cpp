#include "platform/AnimationFramePacer.h"

#include <cmath>

namespace platform {
namespace {

// Animation frame timestamps jitter by a fraction of a millisecond around the display's beat; a
// frame that early still counts as on time, or 60 Hz would sometimes give 20 fps.
constexpr double kEarlyMs = 2.0;

}  // namespace

std::optional<double> AnimationFramePacer::OnAnimationFrame(double nowMs, int framesPerSecond) {
  const double periodMs = 1000.0 / static_cast<double>(framesPerSecond);
  if (!dueMs_) {
    dueMs_ = nowMs + periodMs;
    return periodMs / 1000.0;
  }
  if (nowMs < *dueMs_ - kEarlyMs) return std::nullopt;
  const int frames = 1 + static_cast<int>(std::floor((nowMs + kEarlyMs - *dueMs_) / periodMs));
  if (frames > kMostFramesAtOnce) {
    dueMs_ = nowMs + periodMs;
    return kMostFramesAtOnce * periodMs / 1000.0;
  }
  *dueMs_ += frames * periodMs;
  return frames * periodMs / 1000.0;
}

}  // namespace platform
