/*
 * Counts late frames in windows of 30 and lowers the resolution one level at the seventh; 300
 * punctual frames in a row raise it again by one.
 */
#include "platform/ResolutionGovernor.h"

#include <cmath>

namespace platform {

void ResolutionGovernor::OnFrame(int periods) {
  const bool late = periods > 1;
  ++windowFrames_;
  if (late) ++lateFrames_;
  calmFrames_ = late ? 0 : calmFrames_ + 1;
  if (lateFrames_ >= kLateFramesToDrop) {
    if (level_ < kLevels - 1) ++level_;
    windowFrames_ = lateFrames_ = 0;
    return;
  }
  if (windowFrames_ >= kWindowFrames) windowFrames_ = lateFrames_ = 0;
  if (calmFrames_ >= kCalmFramesToRaise && level_ > 0) {
    --level_;
    calmFrames_ = 0;
  }
}

// Level 2 gives 0.64.
double ResolutionGovernor::scale() const { return std::pow(0.8, level_); }

}  // namespace platform
