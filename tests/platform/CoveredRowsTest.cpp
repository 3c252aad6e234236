#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/CoveredRows.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A 200 m square of ground at y = 0, facing up.
const std::array<glm::vec3, 4> kGround = {glm::vec3(-100, 0, -100), glm::vec3(100, 0, -100),
                                          glm::vec3(100, 0, 100), glm::vec3(-100, 0, 100)};

platform::CoveredRows Looking(glm::vec3 eye, glm::vec3 target) {
  const glm::mat4 viewProjection =
      glm::perspective(glm::radians(60.0f), static_cast<float>(kWidth) / kHeight, 0.3f, 1000.0f) *
      glm::lookAt(eye, target, glm::vec3(0, 1, 0));
  platform::CoveredRows rows;
  rows.Reset(kWidth, kHeight, viewProjection, eye);
  rows.AddQuad(kGround, {0, 1, 0});
  return rows;
}

TEST(CoveredRowsTest, GroundSeenFromAboveHidesEveryRow) {
  EXPECT_TRUE(Looking({0, 10, 0}, {0, 0, 5}).UncoveredRuns().empty());
}

TEST(CoveredRowsTest, TowardsTheHorizonOnlyTheRowsBelowItAreHidden) {
  const auto runs = Looking({0, 2, -90}, {0, 2, 0}).UncoveredRuns();
  ASSERT_EQ(runs.size(), 1u);
  // Rows count up from the bottom: what is left uncovered runs from near the middle to the top,
  // with a margin below the ground's far edge.
  EXPECT_GT(runs[0].first, kHeight / 2 - 40);
  EXPECT_LT(runs[0].first, kHeight / 2);
  EXPECT_EQ(runs[0].first + runs[0].second, kHeight);
}

TEST(CoveredRowsTest, GroundSeenFromBelowOrEdgeOnHidesNothing) {
  for (float height : {-10.0f, 0.0f}) {
    const auto runs = Looking({0, height, -90}, {0, height, 0}).UncoveredRuns();
    ASSERT_EQ(runs.size(), 1u) << height;
    EXPECT_EQ(runs[0], std::make_pair(0, kHeight)) << height;
  }
}

TEST(CoveredRowsTest, AFloorNarrowerThanTheFrameHidesNoRow) {
  platform::CoveredRows rows;
  const glm::vec3 eye(0, 10, 0);
  rows.Reset(kWidth, kHeight,
             glm::perspective(glm::radians(60.0f), 0.5625f, 0.3f, 1000.0f) *
                 glm::lookAt(eye, glm::vec3(0, 0, 5), glm::vec3(0, 1, 0)),
             eye);
  rows.AddQuad({glm::vec3(-1, 0, -1), glm::vec3(1, 0, -1), glm::vec3(1, 0, 1), glm::vec3(-1, 0, 1)},
               {0, 1, 0});
  EXPECT_EQ(rows.UncoveredRuns(), (std::vector<std::pair<int, int>>{{0, kHeight}}));
}

}  // namespace
