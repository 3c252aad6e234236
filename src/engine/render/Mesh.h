// Triangle geometry of a low-poly model, kept flat-shaded (every triangle owns its corners) so the
// faceted look survives lighting. Each vertex carries a colour and a feature tag that tells the
// car body shading which part of the body it belongs to (paint, hood, bumper, window, rim, ...).
// The generators build the shapes the kits are made of; Append merges parts into one mesh so a
// whole car body or a row of scenery is a single draw.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// The body part a vertex belongs to; the car body material switches parts by these tags.
enum class MeshFeature : std::uint8_t {
  kPaint = 0,
  kHood = 1,
  kBumper = 2,
  kWindow = 3,
  kRim = 4,
  kTyre = 5,
  kTrim = 6,
  kLamp = 7,
};

struct MeshVertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec4 color{1};
  glm::vec2 uv{0};
  float feature = 0;
};

class Mesh {
 public:
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  // Bumped by whoever edits the arrays after the mesh was first drawn, so the renderer re-uploads.
  std::uint64_t version = 0;

  // A box centred on the origin; `bevel` chamfers every edge and corner by that distance.
  static Mesh Box(glm::vec3 size, glm::vec4 color, float bevel = 0,
                  MeshFeature feature = MeshFeature::kPaint);
  // A box whose top slopes down from the back (-z) to the front (+z): front height is
  // size.y * frontHeight, for hoods, spoilers and ramps.
  static Mesh Wedge(glm::vec3 size, glm::vec4 color, float frontHeight = 0,
                    MeshFeature feature = MeshFeature::kPaint);
  // A prism along y with `segments` sides; topRadius below 0 means the same as radius, 0 a cone.
  static Mesh Cylinder(float radius, float height, int segments, glm::vec4 color,
                       float topRadius = -1, MeshFeature feature = MeshFeature::kPaint);
  // A car wheel spinning about x: tyre band and side walls, an inset rim with spokes.
  static Mesh Wheel(float radius, float width, glm::vec4 tyreColor, glm::vec4 rimColor,
                    int segments = 16);
  // A flat rectangle in the xz plane facing up.
  static Mesh Plane(glm::vec2 size, glm::vec4 color, MeshFeature feature = MeshFeature::kPaint);
  // The same rectangle with a hole in its middle, round (of `segments` sides) or rectangular, for
  // ground that other flat parts fill, so no pixel under them is drawn twice.
  static Mesh PlaneWithRoundHole(glm::vec2 size, float holeRadius, int segments, glm::vec4 color,
                                 MeshFeature feature = MeshFeature::kPaint);
  static Mesh PlaneWithRectHole(glm::vec2 size, glm::vec2 holeSize, glm::vec4 color,
                                MeshFeature feature = MeshFeature::kPaint);
  // A flat ring (or disc when innerRadius is 0) in the xz plane facing up.
  static Mesh Ring(float innerRadius, float outerRadius, int segments, glm::vec4 color);
  // A faceted sphere (latitude/longitude bands).
  static Mesh Sphere(float radius, int segments, glm::vec4 color,
                     MeshFeature feature = MeshFeature::kPaint);

  // Adds `other` transformed by `matrix` (normals by its rotation part).
  void Append(const Mesh& other, const glm::mat4& matrix);
  // Adds one triangle whose front faces along `normal`, whatever order the corners come in.
  void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal, glm::vec4 color,
                   MeshFeature feature);
  // Adds a planar quad a-b-c-d (in order around its edge) facing along `normal`.
  void AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal,
               glm::vec4 color, MeshFeature feature);

  // The smallest box holding every vertex (zero when empty).
  glm::vec3 boundsMin() const;
  glm::vec3 boundsMax() const;
};

}  // namespace engine
