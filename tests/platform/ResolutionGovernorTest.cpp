#include <gtest/gtest.h>

#include <cmath>

#include "platform/ResolutionGovernor.h"

namespace {

using platform::ResolutionGovernor;

void Play(ResolutionGovernor& governor, int frames, int lateEvery) {
  for (int i = 1; i <= frames; ++i) governor.OnFrame(lateEvery > 0 && i % lateEvery == 0 ? 2 : 1);
}

TEST(ResolutionGovernorTest, FullSharpnessWhileFramesComeOnTime) {
  ResolutionGovernor governor;
  Play(governor, 3000, 0);
  EXPECT_EQ(governor.scale(), 1.0);
  // One late frame in ten is a hiccup, and a long stall now and then (loading, a hidden page)
  // is one late frame: neither is a slow phone.
  Play(governor, 3000, 10);
  for (int i = 0; i < 10; ++i) {
    governor.OnFrame(10);
    Play(governor, 29, 0);
  }
  EXPECT_EQ(governor.scale(), 1.0);
}

TEST(ResolutionGovernorTest, StepsDownWhileFramesAreLateToAFloor) {
  ResolutionGovernor governor;
  // Every other frame late: a step down each time the late frames add up.
  Play(governor, 2 * ResolutionGovernor::kLateFramesToDrop, 2);
  EXPECT_DOUBLE_EQ(governor.scale(), 0.8);
  Play(governor, 3000, 2);
  EXPECT_DOUBLE_EQ(governor.scale(), std::pow(0.8, ResolutionGovernor::kLevels - 1));
}

TEST(ResolutionGovernorTest, StepsBackUpAfterTenCalmSeconds) {
  ResolutionGovernor governor;
  Play(governor, 4 * ResolutionGovernor::kLateFramesToDrop, 2);
  EXPECT_DOUBLE_EQ(governor.scale(), 0.64);
  Play(governor, ResolutionGovernor::kCalmFramesToRaise - 1, 0);
  EXPECT_DOUBLE_EQ(governor.scale(), 0.64);
  Play(governor, 1, 0);
  EXPECT_DOUBLE_EQ(governor.scale(), 0.8);
  Play(governor, ResolutionGovernor::kCalmFramesToRaise, 0);
  EXPECT_EQ(governor.scale(), 1.0);
}

}  // namespace
