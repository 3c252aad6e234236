// The game's clocks. The world advances them once per frame; game code reads them through the
// static accessors, so no component needs a clock passed in.
//   - game time and delta time are scaled by the time scale (0 freezes play, routines and tweens);
//   - unscaled time is real time since start-up, unaffected by the time scale;
//   - the wall clock is seconds since the Unix epoch: the system clock in a window, simulated
//     from the frames in headless runs so that every run is repeatable.
//
// Time is exact at a steady frame rate: the clocks sum their frame deltas without drift (see
// TimeSum), and every test of whether a length of time has passed goes through MomentAfter and
// HasReached, so a wait of a whole number of frames takes exactly that many from any start.
#pragma once

#include <limits>

namespace engine {

// A millionth of a second: far below a frame, far above the rounding of a sum of a million frame
// deltas.
inline constexpr double kTimeToleranceSeconds = 1e-6;

// The moment `seconds` after `since`. Lengths mostly arrive as float, exact only to one part in
// 1.6e7 (0.1f is 1.5 ns over 0.1 s): what the float may have rounded up is taken off, so a length
// of a whole number of frames never takes one more, however long it is.
inline double MomentAfter(double since, double seconds) {
  constexpr double kFloatRounding = std::numeric_limits<float>::epsilon() / 2;
  return since + seconds * (1 - kFloatRounding);
}

// Whether a clock reading `now` has reached `moment`, allowing for the rounding of both.
inline bool HasReached(double now, double moment) { return now + kTimeToleranceSeconds >= moment; }

// A running sum of seconds that does not drift: compensated (Neumaier) summation keeps the
// rounding of every addition and folds it back in, so a million frames of 1/30 s sum to
// frames / 30 to the last bit, where a plain sum ends microseconds off.
class TimeSum {
 public:
  void Add(double seconds);
  double value() const { return sum_ + compensation_; }

 private:
  double sum_ = 0;
  double compensation_ = 0;
};

struct Clock {
  static constexpr float kFixedDeltaSeconds = 0.02f;

  // Advances every clock by one frame of `realDeltaSeconds`; scaled time accepts at most
  // `maximumDeltaSeconds` of it, times the time scale.
  void Advance(double realDeltaSeconds, double maximumDeltaSeconds);
  // Advances the physics clock by one step.
  void AdvanceFixedStep();

  // Kept in double so that long sessions do not drift; the game's arithmetic reads them as float.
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

 private:
  TimeSum scaledSum_;
  TimeSum unscaledSum_;
  TimeSum fixedSum_;
};

class Time {
 public:
  static float time() { return static_cast<float>(Current().time); }
  // Game time in full precision: what a start time is kept in when it is compared later (a
  // float holds game time to 8 µs after a minute, to 0.1 ms after ten).
  static double timeAsDouble() { return Current().time; }
  // Whether `seconds` of game time have passed since the game time `since`, by the rule of the
  // waits.
  static bool HasElapsed(double since, double seconds) {
    return HasReached(Current().time, MomentAfter(since, seconds));
  }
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
