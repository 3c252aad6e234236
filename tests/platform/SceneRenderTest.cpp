/*
 * Draws the demo scene into the render tests' window and judges it by its pixels, either sampled
 * at a point or counted against another frame. Apart from the first test, which only samples, the
 * tests draw a baseline, change something and draw again. Car parts and fog are switched without
 * advancing the world, so only the switch can alter the picture, while smoke needs world frames to
 * appear. Switches go back off after use, because later draws are compared with the same baseline.
 */
#include <gtest/gtest.h>

#include <string>

#include "DemoScene.h"
#include "RenderTestWindow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skidmarks.h"

namespace {

using demo::Frame;

class SceneRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frontEnd = demo::RenderTestWindow::Get();
    // A skip here keeps the test body from running, so the bodies dereference `frontEnd` without
    // checking it.
    if (!frontEnd) GTEST_SKIP() << "no display";
  }

  // The car's shared body material, back to its untuned state.
  std::shared_ptr<engine::Material> BodyMaterial(demo::DemoScene& scene) {
    auto material =
        scene.car->FindChild("Body")->GetComponent<engine::MeshRenderer>()->sharedMaterial;
    for (const char* p : kBodyProperties) material->SetFloat(p, 0);
    return material;
  }

  // The reset in BodyMaterial and the loop over the leagues' cars both walk this list, so a name
  // added here is zeroed before the baseline and then gets a check of its own.
  static constexpr const char* kBodyProperties[] = {
      "_Hood", "_Bumper", "_Base", "_Windows", "_Rim", "_SponsorWinows", "_SponsorsFull"};
  platform::WindowFrontEnd* frontEnd = nullptr;
};

TEST_F(SceneRenderTest, SkyAtTheTopGroundAtTheBottomCarWhereItStands) {
  demo::DemoScene scene;
  scene.world.Frame(1.0 / 30);
  const Frame frame = Frame::Draw(*frontEnd, scene.world);

  // At() takes fractions of the frame counted from the top left: 0.02 down is sky, 0.97 down is
  // ground.
  const glm::vec3 sky = frame.At(0.5f, 0.02f);
  EXPECT_GT(sky.b, 0.8f) << "a bright blue sky";
  EXPECT_GT(sky.b, sky.r + 0.2f);
  const glm::vec3 ground = frame.At(0.5f, 0.97f);
  EXPECT_LT(ground.b, 0.6f) << "asphalt, not sky";
  EXPECT_LT(glm::length(ground - sky), 1.0f + 1e-3f);
  EXPECT_GT(glm::length(ground - sky), 0.4f);

  // The middle of the body's side that faces the camera, projected by the camera, is red.
  const glm::vec3 onScreen =
      scene.camera->WorldToScreenPoint(demo::DemoScene::kCarPosition + glm::vec3(0, 0.62f, -0.94f));
  // A point behind the camera would still project to some x and y, so the depth is checked before
  // the pixel is sampled.
  ASSERT_GT(onScreen.z, 0);
  // Screen points count y from the bottom and the frame from the top, hence the flip: a point a
  // quarter of the way up is read at 0.75.
  const glm::vec3 car = frame.At(onScreen.x / static_cast<float>(frame.width()),
                                 1 - onScreen.y / static_cast<float>(frame.height()));
  EXPECT_GT(car.r, 0.5f);
  EXPECT_LT(car.g, 0.35f);
}

// Each league's car kit carries the look of every tuning part (the body switches, and the
// spoiler, air vent and neon parts that the tuning shop switches on), three-quarter from the
// front and above, where hood, bumper, glass, rims and both sides show.
TEST_F(SceneRenderTest, EveryLeaguesCarShowsEveryTuningPart) {
  for (const char* kit :
       {"kits/cars/street_car.json", "kits/cars/gt_car.json", "kits/cars/super_car.json"}) {
    SCOPED_TRACE(kit);
    demo::DemoScene scene("kits/arenas/drift_arena.json", kit);
    const glm::vec3 target = demo::DemoScene::kCarPosition + glm::vec3(0, 0.7f, 0);
    scene.cameraObject->transform().SetPosition(target + glm::vec3(4.0f, 3.2f, -3.2f));
    scene.cameraObject->transform().LookAt(target);
    scene.world.Frame(1.0 / 30);
    // Zeroes the body switches before the baseline is drawn; one left on would be part of `plain`
    // and hide its own effect.
    auto material = BodyMaterial(scene);
    const Frame plain = Frame::Draw(*frontEnd, scene.world);
    for (const char* property : kBodyProperties) {
      material->SetFloat(property, 1);
      const Frame tuned = Frame::Draw(*frontEnd, scene.world);
      // Off again before the next property, so that each is compared with the baseline alone and
      // not on top of the ones before it.
      material->SetFloat(property, 0);
      EXPECT_GT(tuned.CountDifferent(plain, 0, 0, 1, 1), 150) << property;
    }
    for (const char* part : {"Spoiler", "AirVent", "Neon"}) {
      engine::GameObject* object = scene.car->FindChild(part);
      ASSERT_NE(object, nullptr) << part;
      EXPECT_FALSE(object->activeSelf()) << part << " is off until bought";
      object->SetActive(true);
      const Frame tuned = Frame::Draw(*frontEnd, scene.world);
      object->SetActive(false);
      EXPECT_GT(tuned.CountDifferent(plain, 0, 0, 1, 1), 150) << part;
    }
    // Demanding zero differences also shows that drawing is repeatable, so the counts above come
    // from the switches and not from noise.
    EXPECT_EQ(Frame::Draw(*frontEnd, scene.world).CountDifferent(plain, 0, 0, 1, 1), 0)
        << "every switch back off, back to the untuned look";
  }
}

TEST_F(SceneRenderTest, EveryFogModeHidesTheFarSceneMoreThanTheNear) {
  demo::DemoScene scene;
  scene.world.Frame(1.0 / 30);
  auto& settings = engine::RenderSettings::Current();
  settings.fog = false;
  const Frame clear = Frame::Draw(*frontEnd, scene.world);
  // Linear fog goes by the start and end distances and needs no density. By the usual formulas, at
  // distance 45 it leaves (80 - 45) / 70 = half of the scene's colour; at distance 50 with density
  // 0.02 both exponential modes leave e^-1, about 37%.
  const struct {
    engine::FogMode mode;
    float density;
  } modes[] = {{engine::FogMode::kLinear, 0},
               {engine::FogMode::kExponential, 0.02f},
               {engine::FogMode::kExponentialSquared, 0.02f}};
  settings.fogColor = {1, 0.2f, 0.9f, 1};  // a colour nothing in the scene has
  settings.fogStartDistance = 10;
  settings.fogEndDistance = 80;
  for (const auto& m : modes) {
    settings.fog = true;
    settings.fogMode = m.mode;
    settings.fogDensity = m.density;
    const Frame foggy = Frame::Draw(*frontEnd, scene.world);
    // The trees and barriers far behind the centre, against the car right in front.
    const int far = foggy.CountDifferent(clear, 0, 0.2f, 1, 0.33f, 0.1f);
    const int near = foggy.CountDifferent(clear, 0.3f, 0.6f, 0.7f, 0.65f, 0.1f);
    EXPECT_GT(far, 2000) << static_cast<int>(m.mode);
    EXPECT_GT(far, near * 3) << static_cast<int>(m.mode);
  }
  settings.fog = false;
  EXPECT_EQ(Frame::Draw(*frontEnd, scene.world).CountDifferent(clear, 0, 0, 1, 1), 0);
}

TEST_F(SceneRenderTest, SmokeTrailsAndSkidMarksShowOnScreen) {
  demo::DemoScene scene;
  scene.world.Frame(1.0 / 30);
  const Frame before = Frame::Draw(*frontEnd, scene.world);
  for (const char* name : {"SmokeRight", "SmokeLeft"}) {
    scene.car->FindChild(name)->GetComponent<engine::ParticleSystem>()->Play();
  }
  auto* marks = scene.world.FindObjectOfType<engine::Skidmarks>();
  ASSERT_NE(marks, nullptr);
  // -1 means there is no earlier mark to join. Each call's result goes into the next, which links
  // the 20 marks into one strip from x = -6 to -0.3 beside the car.
  int last = -1;
  for (int i = 0; i < 20; ++i) {
    last = marks->AddSkidMark(demo::DemoScene::kCarPosition + glm::vec3(-6 + i * 0.3f, 0, -3),
                              {0, 1, 0}, 1, last);
  }
  // Play() alone puts no smoke on screen: these 20 frames, about 0.67 seconds, give the particles
  // time to appear.
  for (int i = 0; i < 20; ++i) scene.world.Frame(1.0 / 30);
  const Frame after = Frame::Draw(*frontEnd, scene.world);
  EXPECT_GT(after.CountDifferent(before, 0, 0.4f, 1, 0.8f), 2000);
}

}  // namespace
