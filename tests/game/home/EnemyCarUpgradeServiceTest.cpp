#include <gtest/gtest.h>

#include <memory>

#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "drag/AiDragMovement.h"
#include "drag/DragCarMovement.h"
#include "drag/DragRaceController.h"
#include "engine/PlayerPrefs.h"
#include "game/drift/DriftRig.h"
#include "home/EnemyCarUpgradeService.h"

namespace {

// The drift screen's rig supplies the player's torque; the race only has to name the coming
// opponent, a template of its own.
struct EnemyCarUpgradeServiceTest : testing::Test {
  drift_testing::DriftRig rig;
  std::unique_ptr<engine::GameObject> rivalTemplate =
      rig.prefabs.LoadTemplate("cars/rookie_coupe.json");
  tl::CarModel& rival = *rivalTemplate->GetComponent<tl::CarModel>();
  tl::DragRaceController& race = rig.Stand<tl::DragRaceController>();
  std::unique_ptr<tl::EnemyCarUpgradeService> service;

  EnemyCarUpgradeServiceTest() {
    // The opponent of the coming race is the league's entry at the level counter's index.
    rig.standObject.GetComponent<tl::LevelPanelSwitcher>()->Construct(*rig.league);
    rig.league->allLeagues[0].enemyCarModels.push_back(&rival);
    rig.league->InitializeLeague(false);
    race.Construct(rig.Stand<tl::DragCarMovement>(), rig.modelLoader,
                   rig.Stand<tl::AiDragMovement>(), *rig.renderingSettings, *rig.league,
                   rig.Stand<tl::CameraFollow>());
    service = std::make_unique<tl::EnemyCarUpgradeService>(*rig.race, race);
    rig.Open();
  }
};

TEST_F(EnemyCarUpgradeServiceTest, NothingIsSavedBeforeTheFirstWinInAnOpenLeague) {
  EXPECT_EQ(service->lastPlayerTorqueValue(), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LastPlayerTorqueValue"));
}

TEST_F(EnemyCarUpgradeServiceTest, TheComingOpponentGetsThePlayersTorqueCutToAWholeNumber) {
  // A car on the strip was copied before the upgrade and keeps its torque.
  engine::GameObject& onTheStrip = rig.world.Instantiate(*rivalTemplate);
  drift_testing::DriftRig::SetLeagueFloat("PowerUpgradeValue", 112.9f);  // 300 + 112.9

  service->SaveCurrentPlayerTorque();

  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("LastPlayerTorqueValue"), 412.9f);
  EXPECT_FLOAT_EQ(service->lastPlayerTorqueValue(), 412.9f);
  EXPECT_EQ(rival.carInfo->carStats->maxTorque, 412);
  EXPECT_EQ(race.GetCurrentAiTorque(), 412);
  EXPECT_EQ(onTheStrip.GetComponent<tl::CarInfo>()->carStats->maxTorque, 300);
  EXPECT_EQ(rig.world.Instantiate(*rivalTemplate).GetComponent<tl::CarInfo>()->carStats->maxTorque,
            412)
      << "every copy made afterwards has it";
}

}  // namespace
