/*
 * Builds meshes from content descriptions and shares equal ones. Read looks in a process-wide
 * cache and calls Build on a miss; Build adds one part, or each entry of a parts list, to a single
 * mesh. For a part, Shape checks the fields and runs the matching generator, Placement gives its
 * matrix, and AddPart multiplies that into copies before appending them. Bad input ends in Fail on
 * the field concerned, and the code relies on that call not returning.
 */
#include "engine/render/MeshLibrary.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/Transform.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const Mesh>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Mesh>> cache;
  return cache;
}

MeshFeature FeatureOf(const ContentNode& node) {
  static const std::pair<const char*, MeshFeature> kNames[] = {
      {"paint", MeshFeature::kPaint},   {"hood", MeshFeature::kHood},
      {"bumper", MeshFeature::kBumper}, {"window", MeshFeature::kWindow},
      {"rim", MeshFeature::kRim},       {"tyre", MeshFeature::kTyre},
      {"trim", MeshFeature::kTrim},     {"lamp", MeshFeature::kLamp}};
  const std::string name = node.String("feature", "paint");
  for (const auto& [key, feature] : kNames) {
    if (name == key) return feature;
  }
  node.Field("feature").Fail(
      "expected paint, hood, bumper, window, rim, tyre, trim or lamp, got \"" + name + "\"");
}

glm::vec4 ColorOf(const ContentNode& node, const char* field, glm::vec4 fallback) {
  return node.Has(field) ? node.Color(field) : fallback;
}

// The range applies to values from content; the fallback is the caller's and differs by shape.
int Segments(const ContentNode& node, int fallback) {
  return node.Has("segments") ? node.IntIn("segments", 3, 64) : fallback;
}

Mesh Shape(const ContentNode& node) {
  const std::string shape = node.String("shape");
  const glm::vec4 color = ColorOf(node, "color", glm::vec4(1));
  const MeshFeature feature = FeatureOf(node);
  // The lower bound shuts out zero and negative sizes, which would give shapes with no area.
  auto positive = [&](const char* field) { return node.FloatIn(field, 0.0001f, 10000); };
  if (shape == "box") {
    return Mesh::Box(node.Vec3("size"), color,
                     node.Has("bevel") ? node.FloatIn("bevel", 0, 100) : 0, feature);
  }
  if (shape == "wedge") {
    return Mesh::Wedge(node.Vec3("size"), color,
                       node.Has("front") ? node.FloatIn("front", 0, 1) : 0, feature);
  }
  if (shape == "cylinder") {
    return Mesh::Cylinder(positive("radius"), positive("height"), Segments(node, 12), color,
                          node.Has("topRadius") ? node.FloatIn("topRadius", 0, 10000) : -1,
                          feature);
  }
  if (shape == "wheel") {
    return Mesh::Wheel(positive("radius"), positive("width"),
                       ColorOf(node, "color", {0.1f, 0.1f, 0.11f, 1}),
                       ColorOf(node, "rimColor", {0.8f, 0.82f, 0.85f, 1}), Segments(node, 16));
  }
  if (shape == "plane") {
    const auto size = node.Floats("size");
    if (size.size() != 2) node.Field("size").Fail("expected [x, z]");
    if (!node.Has("hole")) return Mesh::Plane({size[0], size[1]}, color, feature);
    // A hole is a radius, or [x, z] for a rectangle, in the middle of the plane.
    if (!node.Field("hole").IsArray()) {
      // The radius may reach half the shorter side: on a [10, 6] plane, at most 3.
      const float hole = node.FloatIn("hole", 0.0001f, std::min(size[0], size[1]) * 0.5f);
      return Mesh::PlaneWithRoundHole({size[0], size[1]}, hole, Segments(node, 32), color, feature);
    }
    const auto hole = node.Floats("hole");
    // The hole must be strictly smaller on both axes, so the grid cells round it keep some width.
    if (hole.size() != 2 || hole[0] <= 0 || hole[1] <= 0 || hole[0] >= size[0] ||
        hole[1] >= size[1]) {
      node.Field("hole").Fail("expected a radius or [x, z] inside the plane's size");
    }
    return Mesh::PlaneWithRectHole({size[0], size[1]}, {hole[0], hole[1]}, color, feature);
  }
  if (shape == "ring") {
    return Mesh::Ring(node.FloatIn("inner", 0, 10000), positive("outer"), Segments(node, 32),
                      color);
  }
  if (shape == "sphere") return Mesh::Sphere(positive("radius"), Segments(node, 8), color, feature);
  node.Field("shape").Fail("unknown shape \"" + shape +
                           "\" (box, wedge, cylinder, wheel, plane, ring, sphere)");
}

// Later factors act on the shape first: it is scaled, then rotated, then moved, so the position is
// not affected by the other two.
glm::mat4 Placement(const ContentNode& node) {
  glm::mat4 m(1);
  if (node.Has("position")) m = glm::translate(m, node.Vec3("position"));
  if (node.Has("rotation")) m *= glm::mat4_cast(Quaternion::Euler(node.Vec3("rotation")));
  if (node.Has("scale")) m = glm::scale(m, node.Vec3("scale"));
  return m;
}

void AddPart(Mesh& mesh, const ContentNode& part) {
  const Mesh shape = Shape(part);
  const glm::mat4 local = Placement(part);
  std::vector<glm::mat4> copies{local};
  if (part.Has("repeat")) {
    const ContentNode repeat = part.Object("repeat");
    const int count = repeat.IntIn("count", 1, 500);
    const glm::vec3 step = repeat.Vec3("step");
    copies.clear();
    for (int i = 0; i < count; ++i) {
      // The step is applied outside the part's own placement, so it follows the mesh's axes
      // however the part is turned. Copy 0 stays put: a count of 3 and step [2, 0, 0] give offsets
      // 0, 2 and 4.
      copies.push_back(glm::translate(glm::mat4(1), step * static_cast<float>(i)) * local);
    }
  }
  if (part.Has("around")) {
    const ContentNode around = part.Object("around");
    const int count = around.IntIn("count", 1, 500);
    const float radius = around.FloatIn("radius", 0, 10000);
    const float offset = around.Float("offset", 0);
    std::vector<glm::mat4> placed;
    // Works on the copies made by `repeat`, so the counts multiply: 3 repeated and 4 around give
    // 12 parts, or 24 with `mirror`.
    for (const glm::mat4& copy : copies) {
      for (int i = 0; i < count; ++i) {
        // Dividing by the count spaces the copies evenly without doubling the first at 360: a
        // count of 4 and offset 45 give 45, 135, 225 and 315.
        const float degrees = offset + 360.0f * static_cast<float>(i) / static_cast<float>(count);
        glm::mat4 spot = glm::mat4_cast(Quaternion::Euler(0, degrees, 0));
        // Moving after the turn pushes each copy out along its own turned z axis, so copies on the
        // circle are also rotated to match their angle.
        spot = glm::translate(spot, glm::vec3(0, 0, radius));
        placed.push_back(spot * copy);
      }
    }
    copies = std::move(placed);
  }
  const bool mirror = part.Bool("mirror", false);
  for (const glm::mat4& copy : copies) {
    mesh.Append(shape, copy);
    // The mirror is the leftmost factor, so it reflects the finished placement across the mesh's x
    // = 0 plane, not the part's own centre. Append corrects the winding this flips.
    if (mirror) mesh.Append(shape, glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)) * copy);
  }
}

}  // namespace

Mesh MeshLibrary::Build(const ContentNode& description) {
  if (!description.IsObject()) description.Fail("expected a mesh description object");
  Mesh mesh;
  if (description.Has("parts")) {
    const auto parts = description.Array("parts");
    if (parts.empty()) description.Field("parts").Fail("a mesh needs at least one part");
    for (const ContentNode& part : parts) AddPart(mesh, part);
  } else {
    // A description without parts is itself a part, so it may use placement, repeats and mirroring
    // directly.
    AddPart(mesh, description);
  }
  return mesh;
}

std::shared_ptr<const Mesh> MeshLibrary::Read(ContentLoader& content, const ContentNode& field) {
  // A kit placed many times (the drag strip under every track of every league) describes the
  // same mesh each time: an inline description is keyed by its text, a file by its path.
  const bool isInline = field.IsObject();
  // The content root is part of a file's key, so the same path under two roots gives two entries.
  const std::string key =
      isInline ? field.Text() : content.Root().string() + "|" + field.AsString();
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // Handed out as const, because one mesh may serve many users and an edit would show in all of
  // them.
  auto mesh =
      std::make_shared<const Mesh>(Build(isInline ? field : content.Load(field.AsString())));
  cache.emplace(key, mesh);
  return mesh;
}

// Meshes still in use stay alive through their shared pointers; the next read of the same
// description builds a new one.
void MeshLibrary::ClearCache() { Cache().clear(); }

}  // namespace engine
