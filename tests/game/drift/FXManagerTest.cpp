/*
 * Checks how the effects manager hands out particle effects and takes them back. A spawn takes a
 * stopped copy from the pool of that effect's name, or makes one if the pool is empty, places it
 * and plays it; when its play time is over the copy is stopped, detached and pooled again. The
 * tests follow this cycle from two sides: PooledCount gives the idle copies, and a search of the
 * scene gives all the live ones. The fixture runs one frame first, because the manager fills its
 * pools then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drift/FXManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"

namespace {

using tl::Helpers::FxManagment::FxData;
using tl::Helpers::FxManagment::FxEnum;
using tl::Helpers::FxManagment::FXManager;
using tl::Helpers::FxManagment::FxSettings;

constexpr double kFrame = 1.0 / 32;

// A scene with an effects manager over two authored effects: two red copies made up front, and
// a blue one made on demand (its entry is the third, with green between them empty).
struct Effects : testing::Test {
  // Both templates are declared before world, so they outlive the manager, whose settings point at
  // their particle systems.
  std::unique_ptr<engine::GameObject> red = engine::GameObject::CreateTemplate("Red");
  std::unique_ptr<engine::GameObject> blue = engine::GameObject::CreateTemplate("Blue");
  engine::World world;
  FXManager* manager = nullptr;

  Effects() {
    red->AddComponent<engine::ParticleSystem>();
    // A rotation other than identity, so that the reuse test can tell a restored copy from one
    // merely reset to zero.
    red->transform().SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    blue->AddComponent<engine::ParticleSystem>();
    auto settings = std::make_shared<FxSettings>();
    // An entry's position selects its effect, so blue can only be third if something stands in
    // green's place. That filler borrows red's system with a count of 0 and so adds no red copy.
    settings->fxDatas = {FxData{red->GetComponent<engine::ParticleSystem>(), 2},
                         FxData{red->GetComponent<engine::ParticleSystem>(), 0},
                         FxData{blue->GetComponent<engine::ParticleSystem>(), 0}};
    manager = &world.CreateGameObject("FX").AddComponent<FXManager>();
    // Must come before the first frame, as the warm-up there makes the copies these settings ask
    // for.
    manager->SetFxSettings(settings);
    world.Frame(kFrame);  // the warm-up
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) world.Frame(kFrame);
  }
  // Every live copy of the red effect in the scene.
  std::vector<engine::ParticleSystem*> RedCopies() const {
    std::vector<engine::ParticleSystem*> copies;
    // Walks whole trees, inactive objects included, so it finds pooled copies at the root as well
    // as ones attached to a car. The templates are outside the world and are not counted.
    for (const auto& root : world.roots()) {
      for (auto* p : root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (p->gameObject().name() == "Red") copies.push_back(p);
      }
    }
    return copies;
  }
};

TEST_F(Effects, TheWarmUpMakesTheAuthoredCopiesStoppedAndPooledUnderTheEffectsName) {
  EXPECT_EQ(manager->PooledCount("PSRed"), 2u);
  EXPECT_EQ(manager->PooledCount("PSGreen"), 0u);
  ASSERT_EQ(RedCopies().size(), 2u);
  for (auto* copy : RedCopies()) {
    EXPECT_FALSE(copy->isEmitting());
    EXPECT_EQ(copy->gameObject().parent(), nullptr);
  }
  EXPECT_EQ(FXManager::Instance(), manager);
}

TEST_F(Effects, ASpawnBeyondThePoolMakesAnotherCopyAndEveryCopyComesBack) {
  for (int i = 0; i < 3; ++i) manager->SpawnFX(FxEnum::PSRed, {1, 2, 3}, 0.5f);
  // Two copies were pooled, so the third spawn had to make its own.
  EXPECT_EQ(manager->PooledCount("PSRed"), 0u);
  ASSERT_EQ(RedCopies().size(), 3u);
  for (auto* copy : RedCopies()) {
    EXPECT_TRUE(copy->isEmitting());
    EXPECT_EQ(copy->transform().position(), glm::vec3(1, 2, 3));
  }
  Seconds(0.5);
  // The extra copy stays: the pool has grown from 2 to 3 and is not trimmed back.
  EXPECT_EQ(manager->PooledCount("PSRed"), 3u);
  for (auto* copy : RedCopies()) EXPECT_FALSE(copy->isEmitting());

  manager->SpawnFX(FxEnum::PSRed, {0, 0, 0}, 0.5f);
  EXPECT_EQ(RedCopies().size(), 3u) << "a pooled copy is reused";
  manager->SpawnFX(FxEnum::PSBlue, {0, 0, 0}, 0.5f);
  // One of the three red copies is out. The blue spawn drew on its own pool and left the red count
  // alone.
  EXPECT_EQ(manager->PooledCount("PSRed"), 2u);
}

TEST_F(Effects, AnAttachedEffectIsDetachedBeforeItReturnsSoItsFormerParentMayGo) {
  engine::GameObject& car = world.CreateGameObject("Car");
  car.transform().SetPosition({10, 0, 0});
  car.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  // The position is in world space even with a parent given: the effect lands at (10, 1, 0), not
  // at that offset from the car.
  manager->SpawnFX(FxEnum::PSRed, {10, 1, 0}, car.transform(), 0.25f);
  engine::ParticleSystem* attached = car.GetComponentInChildren<engine::ParticleSystem>();
  ASSERT_NE(attached, nullptr);
  EXPECT_EQ(attached->transform().position(), glm::vec3(10, 1, 0));
  car.transform().SetPosition({20, 0, 0});  // the effect rides along
  EXPECT_NEAR(attached->transform().position().x, 20, 1e-4);

  Seconds(0.25);
  EXPECT_EQ(attached->gameObject().parent(), nullptr);
  // Would take the effect along if it were still a child; both red copies surviving shows that it
  // was detached.
  world.Destroy(car);
  world.Frame(kFrame);
  EXPECT_EQ(RedCopies().size(), 2u);

  // Reused, it is turned back to the template's rotation whatever the car did to it.
  manager->SpawnFX(FxEnum::PSRed, {0, 0, 0}, 0.25f);
  // The second spawn empties the pool of two, so the attached copy is in use again whichever order
  // the pool hands them out in.
  manager->SpawnFX(FxEnum::PSRed, {0, 0, 0}, 0.25f);
  EXPECT_LT(glm::length(attached->transform().rotation() - red->transform().rotation()), 1e-5f);
}

TEST_F(Effects, AnEffectDestroyedWithItsParentIsNotReturned) {
  engine::GameObject& car = world.CreateGameObject("Car");
  manager->SpawnFX(FxEnum::PSRed, {0, 0, 0}, car.transform(), 0.25f);
  // The car goes while the effect's 0.25 s are still running, so the return falls due for a copy
  // that no longer exists.
  world.Destroy(car);
  Seconds(0.5);
  EXPECT_EQ(manager->PooledCount("PSRed"), 1u);
  manager->SpawnFX(FxEnum::PSRed, {0, 0, 0}, 0.25f);
  // The first spawn used up the one survivor, so this one makes a new copy: 1 + 1 = 2 live.
  manager->SpawnFX(FxEnum::PSRed, {0, 0, 0}, 0.25f);
  EXPECT_EQ(RedCopies().size(), 2u);
}

TEST_F(Effects, ThePlayTimeRunsInRealTimeSoEffectsReturnWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0);
  manager->SpawnFX(FxEnum::PSRed, {0, 0, 0}, 1);
  // Exactly 31 frames, one short of the second asked for; the next frame completes it.
  Seconds(0.96875);
  EXPECT_EQ(manager->PooledCount("PSRed"), 1u);
  Seconds(kFrame);
  EXPECT_EQ(manager->PooledCount("PSRed"), 2u);
}

TEST_F(Effects, ARandomSpawnPlaysOneOfTheNamedEffects) {
  // A list with one entry leaves nothing to chance. The later call names red twice for the same
  // reason.
  manager->SpawnRandomFX({FxEnum::PSBlue}, {0, 0, 0}, 0.25f);
  EXPECT_EQ(manager->PooledCount("PSRed"), 2u);
  Seconds(0.25);
  EXPECT_EQ(manager->PooledCount("PSBlue"), 1u);
  engine::GameObject& car = world.CreateGameObject("Car");
  manager->SpawnRandomFX({FxEnum::PSRed, FxEnum::PSRed}, {0, 0, 0}, car.transform(), 0.25f);
  EXPECT_EQ(manager->PooledCount("PSRed"), 1u);
  EXPECT_NE(car.GetComponentInChildren<engine::ParticleSystem>(), nullptr);
}

TEST_F(Effects, ASecondManagerDestroysItselfAndAMissingOneIsReported) {
  engine::GameObject& second = world.CreateGameObject("SecondFX");
  second.AddComponent<FXManager>();
  EXPECT_EQ(FXManager::Instance(), manager);
  // The duplicate is gone only after a frame, yet Instance must name the first manager even before
  // that.
  world.Frame(kFrame);
  EXPECT_EQ(world.Find("SecondFX"), nullptr);

  world.Destroy(manager->gameObject());
  world.Frame(kFrame);
  std::vector<std::string> errors;
  engine::Debug::SetSink([&errors](engine::LogLevel level, const std::string& message) {
    if (level == engine::LogLevel::Error) errors.push_back(message);
  });
  EXPECT_EQ(FXManager::Instance(), nullptr);
  // The sink holds a reference to the local errors vector, so it has to be removed before the test
  // returns.
  engine::Debug::SetSink({});
  EXPECT_EQ(errors, std::vector<std::string>{"No FxManager Instance was created in scene"});
}

}  // namespace
