/*
 * Sets up a loader of its own on the booted game's loading screen and league service, then loads a
 * track, the player's car and an opponent under a parent object. Each load has to place its copy,
 * set the rotation and signal the observer once. The last test checks that a league without strips
 * already stops the start.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "economy/LeagueControlService.h"
#include "economy/ModelLoader.h"
#include "engine/ContentError.h"
#include "game/home/RaceGame.h"
#include "home/UiController.h"
#include "shared/DragEnvironment.h"
#include "shared/LoadingScreenService.h"

namespace {

class ModelLoaderTest : public race_test::RaceGame {
 protected:
  void Start() {
    Boot();
    Seconds(2);  // the start-up cover has lifted
    // The loader has to be given its two services before the first load.
    loader.Construct(Get<tl::LoadingScreenService>(), Get<tl::LeagueControlService>());
    subscription = loaded.Subscribe([this](const engine::Unit&) { ++notified; });
  }
  bool CoverShown() { return Get<tl::LoadingScreenService>().gameObject().activeSelf(); }

  tl::ModelLoader loader;
  tl::ModelLoader::Observer loaded;
  // Members are destroyed in reverse order, so the subscription goes before the observer it
  // belongs to.
  engine::Disposable subscription;
  int notified = 0;
  engine::GameObject& parent() { return Object("DragEnvironment"); }
};

TEST_F(ModelLoaderTest, EachLoadPlacesACopyUnderItsParentAndSignalsOnce) {
  Start();
  tl::LeagueControlService& league = Get<tl::LeagueControlService>();
  auto track = loader.LoadCurrentDragEnvironmentModelAsync(parent().transform(), loaded);
  // No frame runs between the call and this check: the load has finished and signalled by the time
  // it returns, so Result can be read at once.
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(track.Result().gameObject().parent(), &parent());
  EXPECT_NE(track.Result().finish, nullptr);

  const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  auto car = loader.LoadCurrentCarModelAsync(parent().transform(), turned, loaded, false);
  EXPECT_EQ(notified, 2);
  EXPECT_FALSE(CoverShown()) << "asked to load without the cover, the cover stays down";
  // The dot product of two unit quaternions is 1 when they are equal, which allows for rounding
  // better than comparing their parts.
  EXPECT_NEAR(glm::dot(car.Result().transform().localRotation(), turned), 1, 1e-5f);
  EXPECT_EQ(car.Result().carInfo->carStats->maxTorque,
            league.GetCurrentLeagueCarModel()->carInfo->carStats->maxTorque);

  // This is the third load, which is why the count stands at 4 after the opponent's.
  auto withCover = loader.LoadCurrentCarModelAsync(parent().transform(), turned, loaded, true);
  EXPECT_TRUE(CoverShown());

  auto opponent = loader.LoadCurrentAiCarModelAsync(parent().transform(), turned, loaded);
  EXPECT_EQ(notified, 4);
  // A quaternion and its negative describe the same rotation, and a world rotation may come out
  // with either sign, so the absolute value is compared.
  EXPECT_NEAR(std::abs(glm::dot(opponent.Result().transform().rotation(), turned)), 1, 1e-5f)
      << "the opponent's rotation is set in the world";
  // The loaded car is a copy, so it is matched with the league's opponent by torque and not by
  // address.
  EXPECT_EQ(opponent.Result().carInfo->carStats->maxTorque,
            league.GetCurrentDragEnemy()->carInfo->carStats->maxTorque);
}

// A league with nothing to race on is broken content: the game stops when it reads the league,
// naming the file and the field, rather than when the first race finds no strip.
TEST_F(ModelLoaderTest, ALeagueWithoutStripsIsRefusedNamingTheFileAndField) {
  EditLeague(
      [](nlohmann::json& league) { league["allDragEnvironments"] = nlohmann::json::array(); });
  try {
    Start();
    // Reached only when the start does not throw.
    ADD_FAILURE() << "the league was accepted";
  } catch (const engine::ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("rookie.json"), std::string::npos) << error.what();
    EXPECT_EQ(error.Field(), "allDragEnvironments");
  }
}

}  // namespace
