#include "platform/FramePacer.h"

#include <thread>

#include "engine/World.h"

namespace platform {

FramePacer::FramePacer() {
  last_ = Clock::now();
  StartSchedule(last_, FramesPerSecond());
}

int FramePacer::FramesPerSecond() {
  const int target = engine::Application::targetFrameRate();
  return target > 0 ? target : 30;
}

void FramePacer::StartSchedule(Clock::time_point at, int framesPerSecond) {
  scheduleStart_ = at;
  scheduleRate_ = framesPerSecond;
  framesDue_ = 0;
}

double FramePacer::WaitForNextFrame() {
  using std::chrono::nanoseconds;
  const int rate = FramesPerSecond();
  Clock::time_point now = Clock::now();
  if (rate != scheduleRate_) StartSchedule(last_, rate);
  // Due times from the frame count, so rounding a period to whole nanoseconds never adds up.
  const auto dueAt = [&](std::int64_t frame) {
    return scheduleStart_ + std::chrono::duration_cast<Clock::duration>(
                                nanoseconds(frame * 1'000'000'000 / scheduleRate_));
  };
  ++framesDue_;
  if (now > dueAt(framesDue_ + 1)) {
    StartSchedule(now, rate);  // too late: a fresh schedule rather than a rush
  } else {
    std::this_thread::sleep_until(dueAt(framesDue_));
    now = Clock::now();
  }
  const double elapsed = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return elapsed;
}

}  // namespace platform
