// platform/CoveredRows — which rows of the frame the opaque scene hides from edge to edge.
// The sky is drawn last, only on the rows nothing opaque covers: the software rasteriser shades
// every pixel a triangle reaches before the depth test can reject it, so a sky behind the ground
// would cost a full screen of shading for nothing.
// Supports:
//  [x] flat triangles of opaque meshes, seen from their front, clipped to the near and far planes
//  [x] a row hidden by several triangles together (a ground laid out in pieces), as long as
//      their spans meet: pieces sharing an edge meet exactly, the rasteriser leaves no gap there
//  [x] rows counted as covered only when covered a whole pixel past both sides of the frame,
//      and with the rows above and below covered too, so rounding in the rasteriser can never
//      leave a pixel of them unpainted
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
  // A triangle of an opaque mesh, in the mesh's own space.
  struct Triangle {
    std::array<glm::vec3, 3> corners;
    glm::vec3 normal;
  };
  // Triangles drawn opaque through `model`.
  void AddTriangles(const glm::mat4& model, const std::vector<Triangle>& triangles);
  // The runs of rows nothing covers, as (first row, row count), rows counted up from the bottom.
  std::vector<std::pair<int, int>> UncoveredRuns();

 private:
  void AddPolygon(const glm::vec4* clip, size_t count);
  bool RowCovered(size_t row);

  int width_ = 0;
  int height_ = 0;
  glm::mat4 viewProjection_{1};
  glm::vec3 eye_{0};
  // For each row, the spans (from x, to x) of its pixel centres' line that triangles cover.
  std::vector<std::vector<glm::vec2>> spans_;
};

}  // namespace platform
