/*
 * Adds skid mark sections one by one and reads their quads straight from the mesh. AddSkidMark
 * returns the index of the new section, and the caller passes it back to join the next one, or -1
 * to start a strip. Section i owns the four vertices from i * 4 on, and alpha 0 hides a quad that
 * has nothing to join.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/render/Skidmarks.h"

namespace {

// Vertex 2 lies at the new section's end of the quad, so its alpha follows that section's
// intensity and not that of the section before.
float QuadAlpha(const engine::Skidmarks& marks, int index) {
  return marks.mesh()->vertices[static_cast<size_t>(index) * 4 + 2].color.a;
}

TEST(SkidmarksTest, AStripJoinsItsSectionsWithDarkQuads) {
  engine::World world;
  auto& marks = world.CreateGameObject("Skidmarks").AddComponent<engine::Skidmarks>();
  const int first = marks.AddSkidMark({0, 0, 0}, {0, 1, 0}, 1, -1);
  EXPECT_EQ(QuadAlpha(marks, first), 0) << "a strip's first section has nothing to join";
  const int second = marks.AddSkidMark({0, 0, 1}, {0, 1, 0}, 1, first);
  EXPECT_GT(QuadAlpha(marks, second), 0.9f);
  // The quad spans the mark's width across its direction, lifted off the ground.
  const auto* quad = &marks.mesh()->vertices[static_cast<size_t>(second) * 4];
  EXPECT_NEAR(glm::distance(quad[2].position, quad[3].position), marks.markWidth, 1e-4f);
  EXPECT_NEAR(quad[2].position.y, marks.groundOffset, 1e-5f);
  EXPECT_LT(glm::length(glm::vec3(quad[2].color)), 0.2f) << "marks are dark";
}

TEST(SkidmarksTest, MinusOneStartsANewStripAndIntensityIsAlpha) {
  engine::World world;
  auto& marks = world.CreateGameObject("Skidmarks").AddComponent<engine::Skidmarks>();
  int last = marks.AddSkidMark({0, 0, 0}, {0, 1, 0}, 1, -1);
  last = marks.AddSkidMark({0, 0, 1}, {0, 1, 0}, 0.5f, last);
  EXPECT_NEAR(QuadAlpha(marks, last), 0.5f, 1e-5f);
  const int fresh = marks.AddSkidMark({5, 0, 5}, {0, 1, 0}, 1, -1);
  EXPECT_EQ(QuadAlpha(marks, fresh), 0) << "no quad back to the old strip";
}

TEST(SkidmarksTest, TheRingReusesTheOldestSectionsAndBumpsTheMeshVersion) {
  engine::World world;
  auto& marks = world.CreateGameObject("Skidmarks").AddComponent<engine::Skidmarks>();
  const auto version = marks.mesh()->version;
  int last = -1;
  for (int i = 0; i < engine::Skidmarks::kMaxMarks + 3; ++i) {
    last = marks.AddSkidMark({0, 0, i * 0.5f}, {0, 1, 0}, 1, last);
  }
  // The indices run up to kMaxMarks - 1 and start again at 0, so the three extra sections land in
  // 0, 1 and 2.
  EXPECT_EQ(last, 2);
  // The vertex count stays at four per slot, however many sections are added.
  EXPECT_EQ(marks.mesh()->vertices.size(), static_cast<size_t>(engine::Skidmarks::kMaxMarks) * 4);
  EXPECT_GT(marks.mesh()->version, version);
  // Slot 3 simply follows 2 in the ring; the index passed in has no say in where the section goes.
  EXPECT_EQ(marks.AddSkidMark({0, 0, 0}, {0, 1, 0}, 1, 999999), 3)
      << "a bogus index is a new strip";
}

}  // namespace
