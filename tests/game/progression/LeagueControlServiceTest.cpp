/*
 * Checks what the league service answers for the stored league: its name, counts, rewards, prices,
 * enemies and drag strips. Saved values and league data are altered before the service is queried,
 * through the callback given to Boot or through EditLeague.
 */
#include <gtest/gtest.h>

#include <set>

#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "game/progression/RaceGame.h"
#include "progression/LeagueControlService.h"

namespace {

class LeagueControlServiceTest : public race_test::RaceGame {};

TEST_F(LeagueControlServiceTest, TheStoredLeagueAnswersEveryQuery) {
  Boot();
  tl::LeagueControlService& league = Get<tl::LeagueControlService>();
  EXPECT_EQ(league.GetCurrentLeagueName(), "Rookie");
  EXPECT_EQ(league.GetCountUniqueEnemies(), 5);
  EXPECT_EQ(league.GetLevelForUpLeague(), 5);
  EXPECT_FLOAT_EQ(league.GetCurrentRewardForWin(), 120);
  EXPECT_FLOAT_EQ(league.GetCurrentRewardForLose(), 40);
  EXPECT_FLOAT_EQ(league.GetUpgradeBaseValue(), 50);
  EXPECT_EQ(league.GetArrayOfTuningPrice().size(), 9u);
  EXPECT_EQ(league.GetLevelPanelSprites().size(), 4u);
  // The opponents rise in torque through the list.
  int previous = 0;
  for (tl::CarModel* enemy : league.currentLeague().enemyCarModels) {
    // The comparison is strict, so two neighbouring opponents with equal torque fail, as does a
    // first one at 0.
    EXPECT_GT(enemy->carInfo->carStats->maxTorque, previous);
    previous = enemy->carInfo->carStats->maxTorque;
  }
}

TEST_F(LeagueControlServiceTest, AStoredLeagueBeyondTheListFallsBackToTheLastOne) {
  // Index 7 lies past the list; the value read back is 0 because the last league here is also the
  // first.
  Boot([] { engine::PlayerPrefs::SetInt("CurrentLeague", 7); });
  EXPECT_EQ(Get<tl::LeagueControlService>().currentLeagueValue(), 0);
  EXPECT_EQ(Get<tl::LeagueControlService>().GetCurrentLeagueName(), "Rookie");
}

TEST_F(LeagueControlServiceTest, DragStripsAreDrawnFromTheLeaguesPool) {
  // With a pool of one strip, each of the five draws has to return that same object.
  EditLeague(
      [](nlohmann::json& league) { league["allDragEnvironments"] = {"tracks/dusk_strip.json"}; });
  Boot();
  tl::LeagueControlService& league = Get<tl::LeagueControlService>();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(league.GetCurrentLeagueRandomDragEnvironmentModel(),
              league.currentLeague().allDragEnvironments[0]);
  }
}

TEST_F(LeagueControlServiceTest, BothStripsComeUpOverManyDraws) {
  Boot();
  tl::LeagueControlService& league = Get<tl::LeagueControlService>();
  std::set<tl::DragEnvironment*> drawn;
  // The set keeps distinct strips. If both are equally likely on each draw, 40 draws miss one
  // about twice in 2^40 runs.
  for (int i = 0; i < 40; ++i) drawn.insert(league.GetCurrentLeagueRandomDragEnvironmentModel());
  EXPECT_EQ(drawn.size(), 2u);
}

}  // namespace
