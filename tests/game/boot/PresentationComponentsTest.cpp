/*
 * Builds cars, camera rigs and effects from JSON prefabs and checks that values and links between
 * objects arrive in the right component fields. The car comes from the game's own content; the
 * other tests write small files into a temporary folder and point a content loader at it.
 * Component types are registered before each test, since the prefab loader builds objects from
 * that registry. Where content is looked up through Resources, the loaders are handed over before
 * the prefab is loaded. The last test turns to content that must be refused with an error naming
 * the field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "boot/GameComponents.h"
#include "camera/CameraEffect.h"
#include "camera/CameraFollow.h"
#include "camera/CameraStateChanger.h"
#include "car/CarEffectHolder.h"
#include "car/CarModel.h"
#include "car/CarModelAnimator.h"
#include "car/Rotator.h"
#include "car/WheelSkid.h"
#include "drift/FXManager.h"
#include "engine/ContentError.h"
#include "engine/ContentLoader.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/audio/EngineSound.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/TempDir.h"

namespace {

struct PresentationContent : testing::Test {
  engine::ComponentRegistry registry;
  testing_support::TempDir dir;

  void SetUp() override { tl::RegisterGameComponents(registry); }
  // The loaders are locals of the test body and are gone by now. Clearing here, which gtest does
  // even after a failed ASSERT, keeps later tests from reaching them through Resources.
  void TearDown() override { engine::Resources::Use(nullptr, nullptr); }

  // Creates the parent folders first, as an output stream does not. An existing file is
  // overwritten, which the test of broken content relies on to reuse one name.
  void Write(const std::string& file, const std::string& json) {
    std::filesystem::create_directories((dir / file).parent_path());
    std::ofstream(dir / file) << json;
  }
};

TEST_F(PresentationContent, TheAuthoredCarsPresentationPointsIntoEachCopy) {
  engine::ContentLoader content(TORQUE_SOURCE_DIR "/content");
  engine::PrefabLoader prefabs(content, registry);
  auto car = prefabs.LoadTemplate("cars/rookie_coupe.json");
  engine::World world;
  // The copy's links are compared below with the copy's own children, so a link still pointing
  // into the template would fail.
  engine::GameObject& copy = world.Instantiate(*car);
  const tl::CarModel& model = *copy.GetComponent<tl::CarModel>();
  const tl::CarModelAnimator& animator = *model.carModelAnimator;
  ASSERT_EQ(model.carModelAnimator, copy.GetComponent<tl::CarModelAnimator>());
  ASSERT_EQ(model.carEffectHolder, copy.GetComponent<tl::CarEffectHolder>());
  EXPECT_EQ(&animator.frontLeftWheel->transform().gameObject(), copy.FindChild("WheelFL"));
  EXPECT_EQ(animator.backRotatorRight, copy.FindChild("WheelRR")->GetComponent<tl::Rotator>());
  // This number comes from the authored car file, so retuning the wheel there means changing it
  // here too.
  EXPECT_EQ(animator.backRotatorRight->speedModifier, 14);
  const tl::CarEffectHolder& effects = *model.carEffectHolder;
  EXPECT_EQ(effects.engineSound, copy.GetComponentInChildren<engine::EngineSound>(true));
  EXPECT_EQ(effects.rightSkidMark,
            copy.FindChild("SkidTrailRight")->GetComponent<engine::TrailRenderer>());
  EXPECT_EQ(effects.spoiler, copy.FindChild("Spoiler"));
  EXPECT_NE(effects.bodyMeshRenderer->sharedMaterial, nullptr);
  EXPECT_NE(copy.FindChild("WheelRL")->GetComponent<tl::WheelSkid>(), nullptr);
}

TEST_F(PresentationContent, TheCameraRigReadsItsPosesLinksAndOffset) {
  // Links are written as names looked up from the rig: "Lens" is a direct child, while "Car/Nose"
  // goes down through Car to its child.
  Write("rig.json", R"({"name": "Rig", "components": [
      {"type": "CameraStateChanger", "camera": "Lens", "allCameraStates": [
        {"name": "Drift", "position": [0, 8, -14], "rotation": [25, 0, 0],
         "fieldOfView": 55, "nearClippingPlanes": 0.3},
        {"name": "Drag", "position": [3, 2, -6], "rotation": [8, -20, 0],
         "fieldOfView": 60, "nearClippingPlanes": 0.1}]},
      {"type": "CameraFollow", "target": "Car", "lookAtTarget": "Car/Nose", "offset": [2, 1.5, -5]},
      {"type": "CameraEffect", "mainCamera": "Lens"}],
    "children": [{"name": "Lens", "components": [{"type": "Camera"}]},
                 {"name": "Car", "children": [{"name": "Nose"}]}]})");
  engine::ContentLoader content(dir.path());
  engine::PrefabLoader prefabs(content, registry);
  engine::World world;
  engine::GameObject& rig = prefabs.LoadInto(world, "rig.json");
  const auto& changer = *rig.GetComponent<tl::CameraStateChanger>();
  EXPECT_EQ(changer.camera, rig.FindChild("Lens")->GetComponent<engine::Camera>());
  ASSERT_EQ(changer.allCameraStates.size(), 2u);
  EXPECT_EQ(changer.allCameraStates[1].name, "Drag");
  // The three angles are kept as written, in degrees and in the same order, not turned into a
  // quaternion on loading.
  EXPECT_EQ(changer.allCameraStates[1].rotation, glm::vec3(8, -20, 0));
  // 0.1 has no exact binary form, so it is compared with a tolerance. The offset's 1.5 is exact
  // and can be compared directly.
  EXPECT_FLOAT_EQ(changer.allCameraStates[1].nearClippingPlanes, 0.1f);
  const auto& follow = *rig.GetComponent<tl::CameraFollow>();
  EXPECT_EQ(follow.lookAtTarget, &rig.FindChild("Car/Nose")->transform());
  EXPECT_EQ(follow.offset, glm::vec3(2, 1.5f, -5));
  EXPECT_EQ(rig.GetComponent<tl::CameraEffect>()->mainCamera, changer.camera);
}

TEST_F(PresentationContent, TheEffectsManagerReadsItsSettingsAndTheirTemplates) {
  // The settings name this file as "Fx/Red": the path is taken below the resources folder and
  // without the extension.
  Write("resources/Fx/Red.json", R"({"name": "Red", "components": [{"type": "ParticleSystem"}]})");
  Write("fx/settings.json", R"({"fxDatas": [{"prefab": "Fx/Red", "pooledByDefaultCount": 3}]})");
  Write(
      "fx.json",
      R"({"name": "FX", "components": [{"type": "FXManager", "fxSettings": "fx/settings.json"}]})");
  engine::ContentLoader content(dir.path());
  engine::PrefabLoader prefabs(content, registry);
  engine::Resources::Use(&content, &prefabs);
  engine::World world;
  auto& manager =
      *prefabs.LoadInto(world, "fx.json").GetComponent<tl::Helpers::FxManagment::FXManager>();
  // The pool is counted after one frame of 1/30 s, which gives the manager its chance to start.
  world.Frame(1.0 / 30);
  // The pool is asked for by the key "PSRed", not by the prefab's path, and holds the 3 objects
  // that pooledByDefaultCount asks for.
  EXPECT_EQ(manager.PooledCount("PSRed"), 3u);
}

TEST_F(PresentationContent, BrokenPresentationContentIsReportedByFileAndField) {
  // This prefab exists but has no particle system, so the path resolves and the error must still
  // blame the prefab field.
  Write("resources/Fx/Plain.json", R"({"name": "Plain"})");
  Write("fx/settings.json", R"({"fxDatas": [{"prefab": "Fx/Plain", "pooledByDefaultCount": 1}]})");
  // One component's JSON, placed into the prefab below, and the text its error message must
  // contain.
  struct Case {
    const char* components;
    const char* field;
  };
  // The cases are a prefab unfit as an effect, an empty list of camera states, a link to an object
  // lacking the component, and a link to a name that does not exist. Thing carries only a Camera,
  // so the camera link in the second case is good and the empty list is what must be reported.
  const Case cases[] = {
      {R"({"type": "FXManager", "fxSettings": "fx/settings.json"})", "prefab"},
      {R"({"type": "CameraStateChanger", "camera": "Thing", "allCameraStates": []})",
       "allCameraStates"},
      {R"({"type": "CarEffectHolder", "engineSound": "Thing", "bodyMeshRenderer": "Thing",
           "hoodDust": "Thing", "upgradeSparks": "Thing", "rightSmoke": "Thing",
           "leftSmoke": "Thing", "antiLag": "Thing", "rightSkidMark": "Thing",
           "leftSkidMark": "Thing"})",
       "engineSound: object \"Thing\" has no such component"},
      {R"({"type": "CarModelAnimator", "frontRightWheel": "Nowhere", "frontLeftWheel": "Thing",
           "frontRotatorLeft": "Thing", "frontRotatorRight": "Thing", "backRotatorLeft": "Thing",
           "backRotatorRight": "Thing"})",
       "frontRightWheel: no object \"Nowhere\""},
  };
  for (const Case& c : cases) {
    Write("bad.json",
          std::string(R"({"name": "Bad", "components": [)") + c.components +
              R"(], "children": [{"name": "Thing", "components": [{"type": "Camera"}]}]})");
    // Each case writes the same file name, so new loaders are made to read it afresh.
    engine::ContentLoader content(dir.path());
    engine::PrefabLoader prefabs(content, registry);
    engine::Resources::Use(&content, &prefabs);
    try {
      prefabs.LoadTemplate("bad.json");
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.components;
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
}

}  // namespace
