/*
 * Feeds the pacer made-up display timestamps and checks which of them become game frames, and how
 * much game time each one carries. An empty result means the display frame is skipped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/AnimationFramePacer.h"

namespace {

struct Played {
  int frames = 0;
  double gameSeconds = 0;
  std::vector<double> deltas;
};

// Offers the pacer `seconds` of animation frames at `hz`, starting at `startMs`.
Played Offer(platform::AnimationFramePacer& pacer, double hz, double seconds,
             double startMs = 1000.0) {
  Played played;
  // The count is cut to a whole number: 10 s at 59.94 Hz offers 599 frames.
  const int offered = static_cast<int>(seconds * hz);
  for (int i = 0; i < offered; ++i) {
    if (auto delta = pacer.OnAnimationFrame(startMs + i * 1000.0 / hz, 30)) {
      ++played.frames;
      played.gameSeconds += *delta;
      played.deltas.push_back(*delta);
    }
  }
  return played;
}

TEST(AnimationFramePacerTest, ThirtyEvenFramesASecondAtEveryDisplayRate) {
  for (double hz : {30.0, 60.0, 59.94, 75.0, 90.0, 120.0, 144.0}) {
    platform::AnimationFramePacer pacer;
    const Played played = Offer(pacer, hz, 10.0);
    EXPECT_NEAR(played.frames, 300, 1) << hz << " Hz";
    for (double delta : played.deltas) ASSERT_DOUBLE_EQ(delta, 1.0 / 30) << hz << " Hz";
  }
}

TEST(AnimationFramePacerTest, ASlowDisplayCoversTheTimeInWholeFrames) {
  platform::AnimationFramePacer pacer;
  const Played played = Offer(pacer, 20.0, 10.0);
  // Display frames come 50 ms apart, or 1.5 game frames, so none is skipped and some must carry
  // two game frames to keep up.
  EXPECT_EQ(played.frames, 200);
  // The animation frames spanned 9.95 s; the game keeps within a frame of that.
  EXPECT_NEAR(played.gameSeconds, 9.95, 1.0 / 30);
  for (double delta : played.deltas) {
    const double frames = delta * 30;
    EXPECT_NEAR(frames, std::round(frames), 1e-9);
  }
}

TEST(AnimationFramePacerTest, AHiddenPageResumesWithOneCappedFrameAndAFreshBeat) {
  platform::AnimationFramePacer pacer;
  Offer(pacer, 60.0, 1.0, 0.0);
  const auto resumed = pacer.OnAnimationFrame(60000.0, 30);
  ASSERT_TRUE(resumed);
  EXPECT_DOUBLE_EQ(*resumed, platform::AnimationFramePacer::kMostFramesAtOnce / 30.0);
  // Offers restart one display frame after the resume. Any backlog left from the minute away would
  // show up as extra frames or longer deltas.
  const Played after = Offer(pacer, 60.0, 2.0, 60000.0 + 1000.0 / 60);
  EXPECT_NEAR(after.frames, 60, 1);
  for (double delta : after.deltas) EXPECT_DOUBLE_EQ(delta, 1.0 / 30);
}

}  // namespace
