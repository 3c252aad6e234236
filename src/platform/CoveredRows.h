// platform/CoveredRows — which rows of the frame an opaque floor hides from edge to edge.
// The sky is drawn last, only on the rows no floor covers: the software rasteriser shades every
// pixel a triangle reaches before the depth test can reject it, so a sky behind the ground
// would cost a full screen of shading for nothing.
// Supports:
//  [x] flat quads of opaque meshes, seen from their front, clipped to the near and far planes
//  [x] rows counted as covered only with a margin of whole pixels all round, so rounding in the
//      rasteriser can never leave a pixel of them unpainted
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace platform {

class CoveredRows {
 public:
  // Starts a frame of `width` x `height` pixels seen through `viewProjection` from `eye`.
  void Reset(int width, int height, const glm::mat4& viewProjection, glm::vec3 eye);
  // A convex quad drawn opaque, its corners in world space in order round it, facing `normal`.
  void AddQuad(const std::array<glm::vec3, 4>& corners, glm::vec3 normal);
  // The runs of rows no quad covers, as (first row, row count), rows counted up from the bottom.
  std::vector<std::pair<int, int>> UncoveredRuns() const;

 private:
  int width_ = 0;
  int height_ = 0;
  glm::mat4 viewProjection_{1};
  glm::vec3 eye_{0};
  std::vector<bool> covered_;
};

}  // namespace platform
