// platform/FramePacer — steady frame pacing for the window.
// Supports:
//  [x] a cap at engine::Application::targetFrameRate() (30 when the game leaves it unset)
//  [x] even spacing: each frame is due one period after the previous one was due
//  [x] no catching up: a frame later than a whole period moves the schedule instead of
//      rushing the next frames
#pragma once

#include <cstdint>

namespace platform {

class FramePacer {
 public:
  FramePacer();
  // Sleeps until the next frame is due; returns the real seconds since the previous call.
  double WaitForNextFrame();

  static int FramesPerSecond();

 private:
  std::uint64_t frequency_;
  std::uint64_t due_;
  std::uint64_t last_;
};

}  // namespace platform
