// The game's clocks. The world advances them once per frame; game code reads them through the
// static accessors, as it would read the engine's time.
//   - game time and delta time are scaled by the time scale (0 freezes play, routines and tweens);
//   - unscaled time is real time since start-up, unaffected by the time scale;
//   - the wall clock is seconds since the Unix epoch: the system clock in a window, simulated
//     from the frames in headless runs so that every run is repeatable.
#pragma once

namespace engine {

struct Clock {
  static constexpr float kFixedDeltaSeconds = 0.02f;

  // Kept in double so that long sessions do not drift; read as float like the engine's clocks.
  double time = 0;               // scaled seconds since start
  double deltaTime = 0;          // scaled seconds of this frame (the fixed step inside physics)
  double unscaledTime = 0;       // real seconds since start
  double unscaledDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  double fixedTime = 0;  // scaled time of the last physics step
  long long frameCount = 0;
  double wallClockSeconds = 0;
  bool simulatedWallClock = true;
  bool inFixedStep = false;
};

class Time {
 public:
  static float time() { return static_cast<float>(Current().time); }
  static float deltaTime() {
    return Current().inFixedStep ? Clock::kFixedDeltaSeconds
                                 : static_cast<float>(Current().deltaTime);
  }
  static float unscaledTime() { return static_cast<float>(Current().unscaledTime); }
  static float unscaledDeltaTime() { return static_cast<float>(Current().unscaledDeltaTime); }
  static float realtimeSinceStartup() { return static_cast<float>(Current().unscaledTime); }
  static float fixedDeltaTime() { return Clock::kFixedDeltaSeconds; }
  static float timeScale() { return Current().timeScale; }
  static void SetTimeScale(float scale);
  static long long frameCount() { return Current().frameCount; }
  static double WallClockSeconds() { return Current().wallClockSeconds; }

  // The clock the accessors read: the running world's.
  static Clock& Current();
  static void Use(Clock* clock);
};

}  // namespace engine
