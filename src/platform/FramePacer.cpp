#include "platform/FramePacer.h"

#include <SDL.h>

#include "engine/World.h"

namespace platform {

FramePacer::FramePacer()
    : frequency_(SDL_GetPerformanceFrequency()), due_(SDL_GetPerformanceCounter()), last_(due_) {}

int FramePacer::FramesPerSecond() {
  const int target = engine::Application::targetFrameRate();
  return target > 0 ? target : 30;
}

double FramePacer::WaitForNextFrame() {
  const std::uint64_t period = frequency_ / static_cast<std::uint64_t>(FramesPerSecond());
  due_ += period;
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (now > due_ + period) {
    due_ = now;  // too late: start a fresh schedule rather than rush
  }
  while (now < due_) {
    const std::uint64_t left = due_ - now;
    // Sleep in whole milliseconds while more than 2 ms remain, then spin the rest for accuracy.
    if (left * 1000 > frequency_ * 2) SDL_Delay(static_cast<Uint32>(left * 1000 / frequency_ - 1));
    now = SDL_GetPerformanceCounter();
  }
  const double elapsed = static_cast<double>(now - last_) / static_cast<double>(frequency_);
  last_ = now;
  return elapsed;
}

}  // namespace platform
