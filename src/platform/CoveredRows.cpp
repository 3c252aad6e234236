#include "platform/CoveredRows.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Pixels of safety between a covered row and the polygon's edge.
constexpr float kMargin = 2;

// The part of a polygon in clip space on the side of a plane where `distance` is positive.
std::vector<glm::vec4> ClipTo(const std::vector<glm::vec4>& polygon, float (*distance)(glm::vec4)) {
  std::vector<glm::vec4> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec4 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float da = distance(a), db = distance(b);
    if (da >= 0) kept.push_back(a);
    if ((da >= 0) != (db >= 0)) kept.push_back(glm::mix(a, b, da / (da - db)));
  }
  return kept;
}

}  // namespace

void CoveredRows::Reset(int width, int height, const glm::mat4& viewProjection, glm::vec3 eye) {
  width_ = width;
  height_ = height;
  viewProjection_ = viewProjection;
  eye_ = eye;
  covered_.assign(static_cast<size_t>(std::max(height, 0)), false);
}

void CoveredRows::AddQuad(const std::array<glm::vec3, 4>& corners, glm::vec3 normal) {
  // Seen from behind it is culled, and from its own plane it covers nothing.
  if (glm::dot(normal, eye_ - corners[0]) <= 1e-3f * glm::length(normal)) return;
  std::vector<glm::vec4> polygon;
  for (const glm::vec3& corner : corners) polygon.push_back(viewProjection_ * glm::vec4(corner, 1));
  // In front of the near plane and behind the far one, a little inside both.
  polygon = ClipTo(polygon, [](glm::vec4 p) { return p.z + p.w * 0.999f; });
  polygon = ClipTo(polygon, [](glm::vec4 p) { return p.w * 0.999f - p.z; });
  if (polygon.size() < 3) return;
  std::vector<glm::vec2> screen;
  for (const glm::vec4& p : polygon) {
    screen.emplace_back((p.x / p.w * 0.5f + 0.5f) * static_cast<float>(width_),
                        (p.y / p.w * 0.5f + 0.5f) * static_cast<float>(height_));
  }
  float low = screen[0].y, high = screen[0].y, left = screen[0].x, right = screen[0].x;
  for (const glm::vec2 p : screen) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  if (left > -kMargin || right < static_cast<float>(width_) + kMargin) return;
  // Inside a convex polygon: on the same side of every edge, by at least the margin.
  float winding = 0;
  for (size_t i = 0; i < screen.size(); ++i) {
    const glm::vec2 a = screen[i], b = screen[(i + 1) % screen.size()];
    winding += a.x * b.y - b.x * a.y;
  }
  const auto inside = [&](glm::vec2 point) {
    for (size_t i = 0; i < screen.size(); ++i) {
      const glm::vec2 a = screen[i], b = screen[(i + 1) % screen.size()];
      const glm::vec2 edge = b - a;
      const float length = glm::length(edge);
      if (length < 1e-6f) continue;
      const float side = (edge.x * (point.y - a.y) - edge.y * (point.x - a.x)) / length;
      if ((winding > 0 ? side : -side) < kMargin) return false;
    }
    return true;
  };
  const int first = std::max(0, static_cast<int>(std::floor(low)));
  const int last = std::min(height_ - 1, static_cast<int>(std::ceil(high)));
  const float leftEdge = -kMargin, rightEdge = static_cast<float>(width_) + kMargin;
  for (int row = first; row <= last; ++row) {
    // A convex polygon holding both ends of the row's lower and upper edge holds the whole row.
    const float bottom = static_cast<float>(row) - kMargin;
    const float top = static_cast<float>(row + 1) + kMargin;
    if (inside({leftEdge, bottom}) && inside({rightEdge, bottom}) && inside({leftEdge, top}) &&
        inside({rightEdge, top})) {
      covered_[static_cast<size_t>(row)] = true;
    }
  }
}

std::vector<std::pair<int, int>> CoveredRows::UncoveredRuns() const {
  std::vector<std::pair<int, int>> runs;
  for (int row = 0; row < height_; ++row) {
    if (covered_[static_cast<size_t>(row)]) continue;
    if (!runs.empty() && runs.back().first + runs.back().second == row) {
      ++runs.back().second;
    } else {
      runs.emplace_back(row, 1);
    }
  }
  return runs;
}

}  // namespace platform
