/*
 * Builds meshes from code and from JSON descriptions, then checks them by winding, summed triangle
 * area and bounds. The geometry checks read the index list in threes, each three indices naming
 * the corners of one triangle. The library tests cover repeats, mirrors, the sharing of equal
 * descriptions and the error texts for bad ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Content.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"

namespace {

// Every face of a closed convex shape centred on the origin points away from the centre.
void ExpectOutwardFaces(const engine::Mesh& mesh) {
  // A fatal failure here leaves this helper only; the calling test still goes on to its next
  // shape.
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& c = mesh.vertices[mesh.indices[i + 2]];
    // The cross product points to the side from which a, b, c run anticlockwise. A positive dot
    // product with the stored normal means winding and normal agree, and the second check shows
    // that this shared direction leads away from the origin. A triangle without area has a zero
    // winding and fails as well.
    const glm::vec3 winding = glm::cross(b.position - a.position, c.position - a.position);
    const glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
    EXPECT_GT(glm::dot(winding, a.normal), 0) << "triangle " << i / 3;
    EXPECT_GT(glm::dot(centre, a.normal), 0) << "triangle " << i / 3;
  }
}

TEST(MeshTest, GeneratedShapesFaceOutwards) {
  ExpectOutwardFaces(engine::Mesh::Box({2, 1, 4}, glm::vec4(1)));
  ExpectOutwardFaces(engine::Mesh::Box({2, 1, 4}, glm::vec4(1), 0.2f));
  ExpectOutwardFaces(engine::Mesh::Cylinder(1, 2, 8, glm::vec4(1)));
  ExpectOutwardFaces(engine::Mesh::Cylinder(1, 2, 8, glm::vec4(1), 0));
  ExpectOutwardFaces(engine::Mesh::Sphere(1, 8, glm::vec4(1)));
}

// The plane round a hole covers the rectangle less the hole, corners included, and faces up.
TEST(MeshTest, PlaneWithHoleCoversTheRectangleBarTheHole) {
  // Five sides make a coarse hole whose corners lie far from a circle; 48 come close to a round
  // one.
  for (const int segments : {5, 48}) {
    const auto plane = engine::Mesh::PlaneWithRoundHole({12, 8}, 2, segments, glm::vec4(1));
    float area = 0;
    for (size_t i = 0; i < plane.indices.size(); i += 3) {
      const auto& a = plane.vertices[plane.indices[i]];
      const glm::vec3 winding =
          glm::cross(plane.vertices[plane.indices[i + 1]].position - a.position,
                     plane.vertices[plane.indices[i + 2]].position - a.position);
      EXPECT_GT(glm::dot(winding, glm::vec3(0, 1, 0)), 0) << segments;
      // Half the length of the cross product is the triangle's area. A gap or an overlap would
      // show up in the sum.
      area += glm::length(winding) / 2;
    }
    // A regular polygon of radius 2: n triangles of r² sin(2π / n) / 2.
    const float hole =
        static_cast<float>(segments) * 2 * std::sin(6.2831853f / static_cast<float>(segments));
    // With 5 segments the hole is 10 sin 72° = 9.51, which leaves 86.49 of the 96. With 48 it is
    // 12.53, which leaves 83.47.
    EXPECT_NEAR(area, 12 * 8 - hole, 1e-3f) << segments;
    EXPECT_EQ(plane.boundsMin(), glm::vec3(-6, 0, -4)) << segments;
    EXPECT_EQ(plane.boundsMax(), glm::vec3(6, 0, 4)) << segments;
  }
}

TEST(MeshTest, PlaneWithRectHoleLeavesJustTheHoleOpen) {
  const auto plane = engine::Mesh::PlaneWithRectHole({10, 20}, {2, 16}, glm::vec4(1));
  float area = 0;
  for (size_t i = 0; i < plane.indices.size(); i += 3) {
    const auto& a = plane.vertices[plane.indices[i]].position;
    area += glm::length(glm::cross(plane.vertices[plane.indices[i + 1]].position - a,
                                   plane.vertices[plane.indices[i + 2]].position - a)) /
            2;
    // No triangle reaches into the hole.
    const glm::vec3 centre = (a + plane.vertices[plane.indices[i + 1]].position +
                              plane.vertices[plane.indices[i + 2]].position) /
                             3.0f;
    // The hole is centred, so a size of 2 by 16 means less than 1 from the middle in x and less
    // than 8 in z. A centre point can miss a partial overlap, which is why the area must also come
    // to 200 - 32 = 168.
    EXPECT_FALSE(std::abs(centre.x) < 1 && std::abs(centre.z) < 8) << "triangle " << i / 3;
  }
  EXPECT_NEAR(area, 10 * 20 - 2 * 16, 1e-3f);
}

TEST(MeshTest, BevelKeepsTheBoxSizeAndAppendMirrorsKeepFacesOut) {
  const auto box = engine::Mesh::Box({2, 1, 4}, glm::vec4(1), 0.2f);
  // The bevel is cut out of the box and not added to it: half of 2, 1 and 4 stays the exact
  // extent.
  EXPECT_EQ(box.boundsMax(), glm::vec3(1, 0.5f, 2));
  engine::Mesh mirrored;
  // The matrix flips x, which reverses the winding of every triangle. Append must turn the index
  // order round for such a matrix, or the faces would point inwards.
  mirrored.Append(engine::Mesh::Sphere(1, 6, glm::vec4(1)),
                  glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0),
                            glm::vec4(0, 0, 0, 1)));
  ExpectOutwardFaces(mirrored);
}

TEST(MeshTest, WheelTagsItsRimForTheBodyMaterial) {
  const auto wheel = engine::Mesh::Wheel(0.4f, 0.3f, glm::vec4(0), glm::vec4(1));
  int rim = 0, tyre = 0;
  for (const auto& v : wheel.vertices) {
    // Each comparison adds 0 or 1, so the sums count vertices. The feature is stored as a float,
    // hence the cast.
    rim += v.feature == static_cast<float>(engine::MeshFeature::kRim);
    tyre += v.feature == static_cast<float>(engine::MeshFeature::kTyre);
  }
  EXPECT_GT(rim, 0);
  EXPECT_GT(tyre, 0);
  EXPECT_NEAR(wheel.boundsMax().y, 0.4f, 1e-4f) << "the axle is x";
}

// The path given here is the one the bad descriptions expect at the start of their error texts.
engine::ContentNode Parse(const std::string& json) {
  return engine::ContentNode(std::make_shared<engine::ContentDocument>(
      engine::ContentDocument{"kits/test.json", nlohmann::json::parse(json)}));
}

TEST(MeshLibraryTest, BuildsPartsWithRepeatsAndMirrors) {
  const auto mesh = engine::MeshLibrary::Build(Parse(R"({"parts": [
      {"shape": "box", "size": [1, 1, 1], "position": [2, 0, 0], "mirror": true},
      {"shape": "plane", "size": [1, 1], "repeat": {"count": 3, "step": [0, 0, 10]}}]})"));
  // The box is 1 wide and centred on x = 2, so it spans 1.5 to 2.5; its mirror image reaches -2.5.
  EXPECT_FLOAT_EQ(mesh.boundsMin().x, -2.5f);
  // The three planes lie at z = 0, 10 and 20, and the last one reaches half a unit further.
  EXPECT_FLOAT_EQ(mesh.boundsMax().z, 20.5f);
}

// The drag strip kit stands under every track of every league: one mesh, built once.
TEST(MeshLibraryTest, EqualInlineDescriptionsShareOneMesh) {
  engine::ContentLoader content(TORQUE_SOURCE_DIR "/content");
  const engine::ContentNode first = Parse(R"({"mesh": {"shape": "box", "size": [1, 2, 3]}})");
  const engine::ContentNode second = Parse(R"({"track": {"mesh": {"size": [1, 2, 3],
      "shape": "box"}}, "other": {"shape": "box", "size": [1, 2, 4]}})");
  const auto mesh = engine::MeshLibrary::Read(content, first.Field("mesh"));
  // Compares the returned pointers, so two separate meshes of equal shape would fail. The keys
  // stand in another order and at another depth here, and neither may matter.
  EXPECT_EQ(engine::MeshLibrary::Read(content, second.Object("track").Field("mesh")), mesh);
  // One differing number, 4 in place of 3, is enough for a mesh of its own.
  EXPECT_NE(engine::MeshLibrary::Read(content, second.Field("other")), mesh);
  EXPECT_FLOAT_EQ(mesh->boundsMax().z, 1.5f);
}

TEST(MeshLibraryTest, BadDescriptionsNameTheFileAndField) {
  // The hole cases are about fit. A plane 4 deep has 2 on each side of its middle, too little for
  // a radius of 2.5. A rectangular hole as deep as the plane is refused too, as it leaves no
  // border.
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"shape": "blob"})", "kits/test.json: shape: unknown shape \"blob\""},
      {R"({"shape": "box"})", "kits/test.json: size"},
      {R"({"shape": "box", "size": [1, 1, 1], "feature": "roof"})", "kits/test.json: feature"},
      {R"({"parts": []})", "kits/test.json: parts: a mesh needs at least one part"},
      {R"({"shape": "cylinder", "radius": -1, "height": 1})", "kits/test.json: radius"},
      {R"({"shape": "plane", "size": [10, 4], "hole": 2.5})", "kits/test.json: hole"},
      {R"({"shape": "plane", "size": [10, 4], "hole": [2, 4]})", "kits/test.json: hole"},
  };
  for (const auto& c : cases) {
    try {
      engine::MeshLibrary::Build(Parse(c.json));
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const engine::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << error.what() << " (wanted " << c.message << ")";
    }
  }
}

}  // namespace
