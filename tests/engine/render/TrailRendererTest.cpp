/*
 * Feeds positions and times to a trail by hand and checks which points it keeps. Time is an
 * argument of Advance, so no world frames are needed. Points go when they outlive the trail time
 * or when the ring is full, and point 0 is the oldest one left.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/render/TrailRenderer.h"

namespace {

TEST(TrailRendererTest, PointsLingerForTheTrailTime) {
  engine::World world;
  auto& trail = world.CreateGameObject("Trail").AddComponent<engine::TrailRenderer>();
  trail.time = 1;
  trail.minVertexDistance = 0.1f;
  // The points lie one unit apart, well over the minimum distance, so each call records one.
  for (int i = 0; i < 10; ++i) trail.Advance({i * 1.0f, 0, 0}, i * 0.25f);
  // At t = 2.25 points born before t = 1.25 are gone: those of 1.5 .. 2.25 remain.
  EXPECT_EQ(trail.pointCount(), 4);
  EXPECT_FLOAT_EQ(trail.point(0).birthTime, 1.5f);
  EXPECT_FLOAT_EQ(trail.point(3).position.x, 9.0f);
}

TEST(TrailRendererTest, TimeZeroLeavesNoTrailAndStillPointsAreRecordedOnce) {
  engine::World world;
  auto& trail = world.CreateGameObject("Trail").AddComponent<engine::TrailRenderer>();
  trail.Advance({0, 0, 0}, 0);
  trail.Advance({0.01f, 0, 0}, 0.1f);  // closer than minVertexDistance
  EXPECT_EQ(trail.pointCount(), 1);
  trail.time = 0;
  trail.Advance({5, 0, 0}, 0.2f);
  // With a time of 0 even the point passed in by this call is not kept.
  EXPECT_EQ(trail.pointCount(), 0);
}

TEST(TrailRendererTest, AFullRingDropsItsOldestPoint) {
  engine::World world;
  auto& trail = world.CreateGameObject("Trail").AddComponent<engine::TrailRenderer>();
  // Long enough that no point dies of age, which leaves the full ring as the one reason to drop
  // any.
  trail.time = 1000;
  for (int i = 0; i < engine::TrailRenderer::kMaxPoints + 5; ++i) {
    trail.Advance({static_cast<float>(i), 0, 0}, static_cast<float>(i) * 0.01f);
  }
  EXPECT_EQ(trail.pointCount(), engine::TrailRenderer::kMaxPoints);
  EXPECT_FLOAT_EQ(trail.point(0).position.x, 5.0f);
}

}  // namespace
