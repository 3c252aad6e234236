/*
 * Loads the shipped kits through the prefab loader and checks the object trees for meshes,
 * materials, named children and components. The fixture first registers the render and audio
 * component types, and each test then loads its templates by path. The tests read the real content
 * folder, so an edit to a kit can fail them with no change in the code.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Content.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "engine/audio/AudioComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TrailRenderer.h"

namespace {

class KitContentTest : public ::testing::Test {
 protected:
  KitContentTest() : content(TORQUE_SOURCE_DIR "/content"), loader(content, registry) {
    engine::RegisterRenderComponents(registry);
    engine::RegisterAudioComponents(registry);
  }

  // Members are built in this order and destroyed in reverse. The loader is given the other two,
  // so it has to stay last.
  engine::ContentLoader content;
  engine::ComponentRegistry registry;
  engine::PrefabLoader loader;
};

TEST_F(KitContentTest, EveryShippedKitBuildsWithMeshesAndMaterials) {
  int kits = 0;
  for (const char* folder : {"kits/cars", "kits/arenas", "kits/tracks", "kits/scene"}) {
    for (const std::string& path : content.List(folder, ".json")) {
      SCOPED_TRACE(path);
      auto kit = loader.LoadTemplate(path);
      for (auto* renderer : kit->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // This one is fatal because the next line dereferences the mesh; the other checks let the
        // loop go on.
        ASSERT_NE(renderer->mesh, nullptr);
        EXPECT_FALSE(renderer->mesh->vertices.empty());
        EXPECT_NE(renderer->sharedMaterial, nullptr);
      }
      ++kits;
    }
  }
  // A folder that lists no kits runs no checks at all, so this count keeps the test from passing
  // on missing content.
  EXPECT_GE(kits, 9);
}

TEST_F(KitContentTest, CarsCarryTheNamedPartsAndEffectAnchors) {
  for (const std::string& path : content.List("kits/cars", ".json")) {
    SCOPED_TRACE(path);
    auto car = loader.LoadTemplate(path);
    for (const char* part :
         {"Body", "WheelFL", "WheelFR", "WheelRL", "WheelRR", "Spoiler", "AirVent", "Neon"}) {
      EXPECT_NE(car->FindChild(part), nullptr) << part;
    }
    for (const char* effect : {"SmokeRight", "SmokeLeft", "HoodDust", "UpgradeSparks", "AntiLag"}) {
      auto* anchor = car->FindChild(effect);
      // Stops before the null anchor would be used below.
      ASSERT_NE(anchor, nullptr) << effect;
      EXPECT_NE(anchor->GetComponent<engine::ParticleSystem>(), nullptr) << effect;
    }
    for (const char* trail : {"SkidTrailRight", "SkidTrailLeft"}) {
      EXPECT_NE(car->FindChild(trail)->GetComponent<engine::TrailRenderer>(), nullptr) << trail;
    }
    // The wheels share the body's material, so the rim switch reaches them.
    const auto body = car->FindChild("Body")->GetComponent<engine::MeshRenderer>()->sharedMaterial;
    // Asks for the very same material, not one with equal settings. The front left wheel stands in
    // for all four.
    EXPECT_EQ(car->FindChild("WheelFL")->GetComponent<engine::MeshRenderer>()->sharedMaterial,
              body);
    EXPECT_EQ(body->shading(), engine::Material::Shading::kCarBody);
  }
}

TEST_F(KitContentTest, TheDragStripHasItsFinishAlongPlusZ) {
  auto strip = loader.LoadTemplate("kits/tracks/drag_strip.json");
  auto* finish = strip->FindChild("finish");
  ASSERT_NE(finish, nullptr);
  // The position is relative to the parent: over 100 units down the strip, and on its centre line
  // in x.
  EXPECT_GT(finish->transform().localPosition().z, 100);
  EXPECT_FLOAT_EQ(finish->transform().localPosition().x, 0);
}

}  // namespace
