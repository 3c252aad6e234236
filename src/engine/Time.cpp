#include "engine/Time.h"

#include <algorithm>

namespace engine {

namespace {
Clock fallbackClock;
Clock* currentClock = &fallbackClock;
}  // namespace

Clock& Time::Current() { return *currentClock; }

void Time::Use(Clock* clock) { currentClock = clock ? clock : &fallbackClock; }

void Time::SetTimeScale(float scale) { Current().timeScale = std::max(0.0f, scale); }

}  // namespace engine
