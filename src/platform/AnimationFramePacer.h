// platform/AnimationFramePacer — the game's 30 fps on a browser's animation frames.
// Supports:
//  [x] any display rate (60, 90, 120, 144 Hz): a game frame runs on the first animation frame
//      at or after it is due, and the schedule keeps its own steady beat, so 60 Hz gives every
//      other animation frame and 144 Hz an even 30 a second
//  [x] game time in whole frames: a frame covers one period, or several when the display was
//      too slow to offer one in time, so a slow phone plays at the right speed
//  [x] a page that was hidden resumes where it was: after a long gap one capped frame runs and a
//      fresh schedule starts, as after a stall in the window's pacer
#pragma once

#include <optional>

namespace platform {

class AnimationFramePacer {
 public:
  // The most game time one frame may cover after the page stalled or was hidden.
  static constexpr int kMostFramesAtOnce = 10;

  // Called with each animation frame's timestamp in milliseconds and the frame rate the game asks
  // for. Returns the game time the frame to run now covers, in seconds, or nothing when no game
  // frame is due yet.
  std::optional<double> OnAnimationFrame(double nowMs, int framesPerSecond);

 private:
  std::optional<double> dueMs_;
};

}  // namespace platform
