/*
 * Projects ground triangles into a 540 by 960 frame and checks which pixel rows they leave
 * uncovered. A row counts as hidden only when the ground spans its full width, whether in one
 * piece or several. Each test resets the rows with a camera, adds triangles, then reads the
 * uncovered runs as pairs of first row and row count.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "platform/CoveredRows.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A 200 m square of ground at y = 0, facing up.
const std::array<glm::vec3, 4> kGround = {glm::vec3(-100, 0, -100), glm::vec3(100, 0, -100),
                                          glm::vec3(100, 0, 100), glm::vec3(-100, 0, 100)};

// The corners must go round the square, since it is split along the diagonal from c[0] to c[2].
// The identity matrix leaves them in world space.
void AddSquare(platform::CoveredRows& rows, const std::array<glm::vec3, 4>& c) {
  rows.AddTriangles(glm::mat4(1),
                    {{{c[0], c[1], c[2]}, {0, 1, 0}}, {{c[0], c[2], c[3]}, {0, 1, 0}}});
}

void AddMesh(platform::CoveredRows& rows, const engine::Mesh& mesh) {
  std::vector<platform::CoveredRows::Triangle> triangles;
  for (size_t i = 0; i + 3 <= mesh.indices.size(); i += 3) {
    const auto& v = mesh.vertices;
    // One normal stands for the whole triangle, taken from its first vertex, which suits the flat
    // meshes used here.
    triangles.push_back({{v[mesh.indices[i]].position, v[mesh.indices[i + 1]].position,
                          v[mesh.indices[i + 2]].position},
                         v[mesh.indices[i]].normal});
  }
  rows.AddTriangles(glm::mat4(1), triangles);
}

// The up vector is vertical, so a target straight below the eye would give no usable view. This is
// why the downward views aim a little to the side.
glm::mat4 ViewProjection(glm::vec3 eye, glm::vec3 target) {
  return glm::perspective(glm::radians(60.0f), static_cast<float>(kWidth) / kHeight, 0.3f,
                          1000.0f) *
         glm::lookAt(eye, target, glm::vec3(0, 1, 0));
}

platform::CoveredRows Looking(glm::vec3 eye, glm::vec3 target) {
  platform::CoveredRows rows;
  rows.Reset(kWidth, kHeight, ViewProjection(eye, target), eye);
  AddSquare(rows, kGround);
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
  // The view is level, so the horizon is at row 480. The far edge is 190 m away and 2 m down,
  // which puts it about 9 rows lower, near row 471.
  EXPECT_LT(runs[0].first, kHeight / 2);
  EXPECT_EQ(runs[0].first + runs[0].second, kHeight);
}

TEST(CoveredRowsTest, GroundSeenFromBelowOrEdgeOnHidesNothing) {
  // From -10 the square shows its underside, and from 0 it shrinks to a line.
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
  // At the floor's distance the frame is nearly 3 m wide on each side of the centre, and the floor
  // reaches only 1 m.
  AddSquare(rows,
            {glm::vec3(-1, 0, -1), glm::vec3(1, 0, -1), glm::vec3(1, 0, 1), glm::vec3(-1, 0, 1)});
  EXPECT_EQ(rows.UncoveredRuns(), (std::vector<std::pair<int, int>>{{0, kHeight}}));
}

// Ground laid out in pieces: a plane with a hole and a disc filling it, as the drift arena is.
TEST(CoveredRowsTest, PiecesThatMeetHideTheRowsTheyCrossTogether) {
  const glm::vec3 eye(0, 30, -12);
  const auto plane = engine::Mesh::PlaneWithRoundHole({200, 200}, 10, 48, glm::vec4(1));
  for (const bool filled : {true, false}) {
    platform::CoveredRows rows;
    rows.Reset(kWidth, kHeight, ViewProjection(eye, {0, 0, 0}), eye);
    AddMesh(rows, plane);
    // The disc has the hole's radius and the same 48 segments, so the rims meet. Rows across the
    // middle need both pieces, as the frame is slightly wider than the hole there.
    if (filled) AddMesh(rows, engine::Mesh::Ring(0, 10, 48, glm::vec4(1)));
    const auto runs = rows.UncoveredRuns();
    if (filled) {
      EXPECT_TRUE(runs.empty());
    } else {
      // Only the rows through the open hole show what lies behind.
      ASSERT_EQ(runs.size(), 1u);
      EXPECT_GT(runs[0].first, 0);
      EXPECT_LT(runs[0].first + runs[0].second, kHeight);
    }
  }
}

}  // namespace
