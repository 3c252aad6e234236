/*
 * Boots the game and checks which league is current, what the league service answers for it, and
 * how the five leagues compare with one another. The current league comes from a saved index,
 * limited by the gate flags saved under the names of the leagues before it. Tests that need
 * another state save those values as part of the start or edit the league file ahead of it.
 */
#include <gtest/gtest.h>

#include <set>

#include "car/CarEffectHolder.h"
#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "car/CarStats.h"
#include "economy/LeagueControlService.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/home/RaceGame.h"
#include "shared/DriftEnvironment.h"

namespace {

class LeagueControlServiceTest : public race_test::RaceGame {};

TEST_F(LeagueControlServiceTest, TheStoredLeagueAnswersEveryQuery) {
  // Nothing is saved beforehand, so the service answers for the first league.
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
}

TEST_F(LeagueControlServiceTest, EveryLeagueIsCompleteAndHarderThanTheOneBefore) {
  Boot();
  const std::vector<tl::League>& leagues = Get<tl::LeagueControlService>().allLeagues;
  // Stops the test on a wrong count, before the comparisons below run on an incomplete list.
  ASSERT_EQ(leagues.size(), 5u);
  std::set<std::string> names;
  // Points at the league of the previous turn and stays null for the first, which has nothing to
  // be compared with.
  const tl::League* before = nullptr;
  for (const tl::League& league : leagues) {
    SCOPED_TRACE(league.nameLeague);
    names.insert(league.nameLeague);
    EXPECT_EQ(league.enemyCarModels.size(), 5u);
    EXPECT_EQ(league.allDragEnvironments.size(), 2u);
    EXPECT_EQ(league.allTuningPrice.size(), 9u);
    EXPECT_GT(league.levelToUpLeague, 0);
    // Every tuning part has its look on the league's car.
    const tl::CarEffectHolder& parts = *league.carModel->carEffectHolder;
    EXPECT_TRUE(parts.bodyMeshRenderer && parts.spoiler && parts.airvent && parts.neon);
    // Checked on the shared material of the league's own model, since no copy of the car is placed
    // in this test.
    EXPECT_TRUE(parts.bodyMeshRenderer->sharedMaterial->HasFloat("_Hood"));
    // Starts again at 0 for each league. The comparison is strict, so two neighbouring opponents
    // of equal torque fail as well.
    int previous = 0;
    for (tl::CarModel* enemy : league.enemyCarModels) {
      EXPECT_GT(enemy->carInfo->carStats->maxTorque, previous) << "opponents rise in torque";
      previous = enemy->carInfo->carStats->maxTorque;
    }
    if (before) {
      EXPECT_GT(league.carModel->carInfo->carStats->maxTorque,
                before->carModel->carInfo->carStats->maxTorque);
      // Each league's ladder starts and ends higher than the one before. It may start below
      // where the one before ended: the difficulty label's fixed torque gaps hold only while
      // a league's torques stay within some 350 of its car's.
      EXPECT_GT(league.enemyCarModels.front()->carInfo->carStats->maxTorque,
                before->enemyCarModels.front()->carInfo->carStats->maxTorque);
      // Only the first and last opponents are compared across leagues, so the two ladders may
      // overlap in the middle.
      EXPECT_GT(league.enemyCarModels.back()->carInfo->carStats->maxTorque,
                before->enemyCarModels.back()->carInfo->carStats->maxTorque);
      EXPECT_GT(league.baseValue, before->baseValue);
      EXPECT_GT(league.rewardForWin, before->rewardForWin);
      EXPECT_GT(league.incomeBaseValue, before->incomeBaseValue);
      EXPECT_NE(league.driftEnvironment->renderState.fogColor,
                before->driftEnvironment->renderState.fogColor);
    }
    before = &league;
  }
  // The set drops duplicates, so equal sizes mean that every name is unique. Saved keys end in the
  // league's name, and two leagues sharing one would share their progress too.
  EXPECT_EQ(names.size(), leagues.size());
}

// A stored league past those opened is the last league opened: past the list, the last league
// when every gate before it is open.
TEST_F(LeagueControlServiceTest, AStoredLeagueBeyondTheListFallsBackToTheLastOneOpened) {
  Boot([] {
    engine::PlayerPrefs::SetInt("CurrentLeague", 7);
    for (const char* league : {"Rookie", "Silver", "Gold", "Platinum"})
      engine::PlayerPrefs::SetInt(std::string("IsNextLeagueOpen") + league, 1);
  });
  // The five leagues have indexes 0 to 4. With the four gates before Diamond open, the stored 7
  // comes down to 4.
  EXPECT_EQ(Get<tl::LeagueControlService>().currentLeagueValue(), 4);
  EXPECT_EQ(Get<tl::LeagueControlService>().GetCurrentLeagueName(), "Diamond");
}

TEST_F(LeagueControlServiceTest, AStoredLeagueNotYetOpenedFallsBackToTheLastOneOpened) {
  Boot([] {
    // Index 2 is Gold, which needs Silver's gate. Only Rookie's gate is open, so the player is put
    // back to index 1, Silver.
    engine::PlayerPrefs::SetInt("CurrentLeague", 2);
    engine::PlayerPrefs::SetInt("IsNextLeagueOpenRookie", 1);
  });
  EXPECT_EQ(Get<tl::LeagueControlService>().GetCurrentLeagueName(), "Silver");
}

TEST_F(LeagueControlServiceTest, DragStripsAreDrawnFromTheLeaguesPool) {
  EditLeague(
      [](nlohmann::json& league) { league["allDragEnvironments"] = {"tracks/dusk_strip.json"}; });
  Boot();
  tl::LeagueControlService& league = Get<tl::LeagueControlService>();
  // With one strip in the pool, every draw has to return that same object, so the result does not
  // depend on chance.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(league.GetCurrentLeagueRandomDragEnvironmentModel(),
              league.currentLeague().allDragEnvironments[0]);
  }
}

TEST_F(LeagueControlServiceTest, BothStripsComeUpOverManyDraws) {
  Boot();
  tl::LeagueControlService& league = Get<tl::LeagueControlService>();
  std::set<tl::DragEnvironment*> drawn;
  // The draws are random, so 40 are made. If both strips are equally likely, one of them stays out
  // with a chance of 2 in 2^40, too small to make the test unsteady.
  for (int i = 0; i < 40; ++i) drawn.insert(league.GetCurrentLeagueRandomDragEnvironmentModel());
  EXPECT_EQ(drawn.size(), 2u);
}

}  // namespace
