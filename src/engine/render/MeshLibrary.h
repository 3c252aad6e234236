// Builds meshes from the kit descriptions in content. A description is one shape or a list of
// parts, each a shape placed by position, rotation (Euler degrees) and scale:
//   { "parts": [ { "shape": "box", "size": [2, 0.5, 4], "bevel": 0.1, "color": "#ff3040",
//                  "feature": "paint", "position": [0, 0.5, 0] }, ... ] }
// Shapes and their fields: box (size, bevel), wedge (size, front: front height as a fraction),
// cylinder (radius, height, segments, topRadius), wheel (radius, width, segments, color,
// rimColor), plane (size [x, z]), ring (inner, outer, segments), sphere (radius, segments).
// Every part may also have "feature" (paint, hood, bumper, window, rim, tyre, trim, lamp),
// "mirror": true (adds a copy mirrored across x = 0), "repeat": { "count": n, "step": [x, y, z] }
// and "around": { "count": n, "radius": r, "offset": degrees } (copies spaced on a circle about
// y, each turned to face out).
// Meshes are built once and shared: those named by file by their path, inline ones by their text.
#pragma once

#include <memory>
#include <string>

#include "engine/ContentLoader.h"
#include "engine/ContentNode.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshLibrary {
 public:
  // A mesh file when the field is a string, else the inline description; built on first request.
  static std::shared_ptr<const Mesh> Read(ContentLoader& content, const ContentNode& field);
  // Builds a description (one shape or "parts"). Throws ContentError naming the field.
  static Mesh Build(const ContentNode& description);
  // Forgets cached meshes (a test swapping content trees).
  static void ClearCache();
};

}  // namespace engine
