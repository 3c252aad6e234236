#include "platform/CoveredRows.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace platform {
namespace {

// How far a covered row must reach past the frame's sides, in pixels.
constexpr float kSideMargin = 1;
// The least share of the frame a triangle must cover on screen to be considered: a sliver (the
// facets of a car, a post) hides no row worth the rows of work its spans cost.
constexpr float kLeastArea = 1.0f / 2000;
// Spans closer than this count as meeting: pieces sharing an edge end on the same x.
constexpr float kMeetTolerance = 1e-3f;

// A triangle in clip space, cut by up to two planes: at most five corners.
struct Polygon {
  std::array<glm::vec4, 5> corners;
  size_t count = 0;
};

// The part of a polygon in clip space on the side of a plane where `distance` is positive.
Polygon ClipTo(const Polygon& polygon, float (*distance)(glm::vec4)) {
  Polygon kept;
  for (size_t i = 0; i < polygon.count; ++i) {
    const glm::vec4 a = polygon.corners[i], b = polygon.corners[(i + 1) % polygon.count];
    const float da = distance(a), db = distance(b);
    if (da >= 0) kept.corners[kept.count++] = a;
    if ((da >= 0) == (db >= 0)) continue;
    // Cut from a fixed end of the edge, so pieces sharing it cut it at the same point.
    const bool fromA = std::tie(a.x, a.y, a.z, a.w) < std::tie(b.x, b.y, b.z, b.w);
    kept.corners[kept.count++] =
        fromA ? glm::mix(a, b, da / (da - db)) : glm::mix(b, a, db / (db - da));
  }
  return kept;
}

// In front of the near plane and behind the far one, a little inside both.
float AfterNear(glm::vec4 p) { return p.z + p.w * 0.999f; }
float BeforeFar(glm::vec4 p) { return p.w * 0.999f - p.z; }

}  // namespace

void CoveredRows::Reset(int width, int height, const glm::mat4& viewProjection, glm::vec3 eye) {
  width_ = width;
  height_ = height;
  viewProjection_ = viewProjection;
  eye_ = eye;
  spans_.resize(static_cast<size_t>(std::max(height, 0)));
  for (auto& row : spans_) row.clear();
}

void CoveredRows::AddTriangles(const glm::mat4& model, const std::vector<Triangle>& triangles) {
  const glm::mat4 toClip = viewProjection_ * model;
  // Facing is tested in the mesh's own space: n·(eye - corner) keeps its sign under the model
  // transform when n goes by the inverse transpose.
  const glm::vec3 eye = glm::vec3(glm::inverse(model) * glm::vec4(eye_, 1));
  for (const Triangle& triangle : triangles) {
    // Seen from behind it is culled, and from its own plane it covers nothing.
    const glm::vec3 normal = triangle.normal;
    if (glm::dot(normal, eye - triangle.corners[0]) <= 1e-3f * glm::length(normal)) continue;
    Polygon polygon;
    bool inside = true;
    for (const glm::vec3& corner : triangle.corners) {
      const glm::vec4 p = toClip * glm::vec4(corner, 1);
      inside = inside && AfterNear(p) >= 0 && BeforeFar(p) >= 0;
      polygon.corners[polygon.count++] = p;
    }
    if (!inside) polygon = ClipTo(ClipTo(polygon, AfterNear), BeforeFar);
    if (polygon.count >= 3) AddPolygon(polygon.corners.data(), polygon.count);
  }
}

void CoveredRows::AddPolygon(const glm::vec4* clip, size_t count) {
  std::array<glm::vec2, 5> screen;
  float low = 1e30f, high = -1e30f, twiceArea = 0;
  for (size_t i = 0; i < count; ++i) {
    screen[i] = {(clip[i].x / clip[i].w * 0.5f + 0.5f) * static_cast<float>(width_),
                 (clip[i].y / clip[i].w * 0.5f + 0.5f) * static_cast<float>(height_)};
    low = std::min(low, screen[i].y);
    high = std::max(high, screen[i].y);
  }
  for (size_t i = 0; i < count; ++i) {
    const glm::vec2 a = screen[i], b = screen[(i + 1) % count];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  if (std::abs(twiceArea) < kLeastArea * 2 * static_cast<float>(width_ * height_)) return;
  // Each edge is taken from its lower end, so two pieces sharing it find the same x on a row.
  struct Edge {
    float low, high, x, slope;
  };
  std::array<Edge, 5> edges;
  size_t edgeCount = 0;
  for (size_t i = 0; i < count; ++i) {
    glm::vec2 a = screen[i], b = screen[(i + 1) % count];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    edges[edgeCount++] = {a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)};
  }
  const int first = std::max(0, static_cast<int>(std::floor(low)));
  const int last = std::min(height_ - 1, static_cast<int>(std::ceil(high)));
  for (int row = first; row <= last; ++row) {
    const float y = static_cast<float>(row) + 0.5f;  // the row's pixel centres
    float from = 1e30f, to = -1e30f;
    for (size_t i = 0; i < edgeCount; ++i) {
      const Edge& e = edges[i];
      if (y < e.low || y > e.high) continue;
      const float x = e.x + (y - e.low) * e.slope;
      from = std::min(from, x);
      to = std::max(to, x);
    }
    if (from < to) spans_[static_cast<size_t>(row)].emplace_back(from, to);
  }
}

bool CoveredRows::RowCovered(size_t row) {
  auto& spans = spans_[row];
  std::sort(spans.begin(), spans.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
  float reached = -kSideMargin;
  for (const glm::vec2 span : spans) {
    if (span.x > reached + kMeetTolerance) break;
    reached = std::max(reached, span.y);
  }
  return reached >= static_cast<float>(width_) + kSideMargin;
}

std::vector<std::pair<int, int>> CoveredRows::UncoveredRuns() {
  std::vector<bool> centreCovered(static_cast<size_t>(height_));
  for (int row = 0; row < height_; ++row) {
    centreCovered[static_cast<size_t>(row)] = RowCovered(static_cast<size_t>(row));
  }
  // A row next to an uncovered one may have the edge of what covers it within rounding of its
  // pixel centres, so it counts as uncovered too.
  auto covered = [&](int row) {
    return row < 0 || row >= height_ || centreCovered[static_cast<size_t>(row)];
  };
  std::vector<std::pair<int, int>> runs;
  for (int row = 0; row < height_; ++row) {
    if (covered(row - 1) && covered(row) && covered(row + 1)) continue;
    if (!runs.empty() && runs.back().first + runs.back().second == row) {
      ++runs.back().second;
    } else {
      runs.emplace_back(row, 1);
    }
  }
  return runs;
}

}  // namespace platform
