// platform/ResolutionGovernor — how sharp the browser build draws, so that a phone (or a
// software renderer) too slow for the game's frame rate at full sharpness keeps the frame rate
// and gives up sharpness instead.
// Supports:
//  [x] full resolution while frames come on time
//  [x] a step down (each 80% of the one before, to a quarter) when more than a fifth of the last
//      second's frames were late
//  [x] a step back up after ten seconds without a late frame
//  [x] a lone stall (loading, a page that was hidden) is one late frame, not a slow phone
#pragma once

namespace platform {

class ResolutionGovernor {
 public:
  static constexpr int kWindowFrames = 30;
  static constexpr int kLateFramesToDrop = 7;
  static constexpr int kCalmFramesToRaise = 300;
  static constexpr int kLevels = 7;

  // Reports one game frame: how many frame periods of game time it covered (1 when on time).
  void OnFrame(int periods);
  // The share of the full resolution to draw, per side: 1 down to 0.8 ^ (kLevels - 1).
  double scale() const;

 private:
  int level_ = 0;
  int windowFrames_ = 0;
  int lateFrames_ = 0;
  int calmFrames_ = 0;
};

}  // namespace platform
