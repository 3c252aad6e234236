// platform/FramePacer — steady frame pacing for the window.
// Supports:
//  [x] a cap at engine::Application::targetFrameRate() (30 when the game leaves it unset)
//  [x] even spacing: frame n of a schedule is due n periods after the schedule began, counted in
//      whole nanoseconds, so a minute at 30 fps is 1800 frames with no drift
//  [x] waiting asleep: the thread sleeps until the frame is due and never spins on the clock
//  [x] no catching up: a frame later than a whole period starts a fresh schedule instead of
//      rushing the next frames
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

class FramePacer {
 public:
  FramePacer();
  // Sleeps until the next frame is due; returns the real seconds since the previous call.
  double WaitForNextFrame();

  static int FramesPerSecond();

 private:
  using Clock = std::chrono::steady_clock;

  void StartSchedule(Clock::time_point at, int framesPerSecond);

  Clock::time_point scheduleStart_;
  int scheduleRate_ = 0;
  std::int64_t framesDue_ = 0;  // frames of the schedule so far
  Clock::time_point last_;
};

}  // namespace platform
