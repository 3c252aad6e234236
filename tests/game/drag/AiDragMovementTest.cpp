#include <gtest/gtest.h>

#include <vector>

#include "DragTestScene.h"
#include "engine/Time.h"

namespace {

using drag_test::DragScene;
using drag_test::TestCar;

class AiDragMovementTest : public DragScene {
 protected:
  float Z() const { return aiCar.transform().position().z; }
};

TEST_F(AiDragMovementTest, TheLaunchBlendsToFiveUnitsAndTheEngineTo3300FromWhereItWas) {
  LoadAi({{100}, 1, 300});  // the sound routine wakes the engine at idle, 900
  StartAi();
  Frames(16);
  EXPECT_FLOAT_EQ(ai->currentSpeed(), 2.5f);
  EXPECT_FLOAT_EQ(ai->currentRpm(), 900 + 0.5f * (3300 - 900));

  // A second race blends from the engine speed the last one left; only gear and speed reset.
  Seconds(3);
  ai->StopMoveRoutine();
  Seconds(0.1);
  ai->ResetValues();
  const float leftRpm = ai->currentRpm();
  StartAi();
  Frames(8);
  EXPECT_FLOAT_EQ(ai->currentSpeed(), 0.25f * 5);
  EXPECT_FLOAT_EQ(ai->currentRpm(), leftRpm + 0.25f * (3300 - leftRpm));
}

TEST_F(AiDragMovementTest, ItShiftsByItselfFrom6000RpmOneGearAFrame) {
  // Without torque the opponent keeps its launch speed (31/32 of 5 units), so the gear lengths
  // alone set each gear's engine speed: 27 km/h gives 6279 RPM, 28 gives 6055, 29 gives 5846.
  const struct {
    std::vector<int> gears;
    std::vector<int> shownGears;  // the frame the launch ends and the three after it
  } cases[] = {
      {{27, 28, 300}, {2, 3, 3, 3}},
      {{29, 300}, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gears.front());
    ai->DestroyPreviousCarModel();
    ai->ResetValues();
    LoadAi({c.gears, 0, 300});
    StartAi();
    Frames(31);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
      Frames(1);
      shown.push_back(ai->currentGear() + 1);
    }
    EXPECT_EQ(shown, c.shownGears);
    ai->StopMoveRoutine();
    Seconds(1);
  }
}

TEST_F(AiDragMovementTest, InItsLastGearItKeepsClosingOnTheTopSpeedWithoutShifting) {
  LoadAi({{60, 100}, 1, 300});
  StartAi();
  Seconds(30);
  EXPECT_EQ(ai->currentGear(), 1);
  EXPECT_LE(ai->currentSpeed(), 20);
  EXPECT_NEAR(ai->currentSpeed(), 20, 1e-3f);
  EXPECT_LE(ai->currentRpm(), 7000);
  EXPECT_GT(ai->currentRpm(), 6999);
}

TEST_F(AiDragMovementTest, PauseHoldsItInTheRaceLoopButNotInTheLaunchOrTheCoast) {
  LoadAi({{100}, 1, 300});
  ai->SetPause(true);
  StartAi();
  Seconds(0.5);
  EXPECT_GT(Z(), 0) << "the launch moves it anyway";
  Seconds(1);
  const float z = Z();
  Seconds(1);
  EXPECT_EQ(Z(), z);
  EXPECT_GT(ai->currentSpeed(), 5);
  ai->StopMoveRoutine();
  Frames(1);
  EXPECT_GT(Z(), z) << "the coast moves it anyway";
}

TEST_F(AiDragMovementTest, AfterTheFinishItCoastsToIdleFeedingTheEngineSound) {
  tl::CarModel& model = LoadAi({{100}, 1, 100000});
  StartAi();
  Seconds(1.5);
  ASSERT_FLOAT_EQ(ai->currentSpeed(), 20);
  ai->StopMoveRoutine();
  Seconds(0.25);
  EXPECT_NEAR(ai->currentSpeed(), 20 - 30.0f * (0.25f + 1.0f / 32), 1e-3f);
  // Both routines feed the sound while coasting; the coast, started later, writes last.
  EXPECT_FLOAT_EQ(model.carEffectHolder->engineSound->rpm, ai->currentRpm());
  Seconds(1);
  EXPECT_EQ(ai->currentRpm(), 900);
  EXPECT_FLOAT_EQ(model.carModelAnimator->backRotatorLeft->speedModifier, -10);
}

TEST_F(AiDragMovementTest, TheOpponentsProgressAndNumbersAreShown) {
  LoadAi({{100, 200}, 1, 300});
  StartAi();
  Seconds(3);
  const float covered = Z() / 1000;
  EXPECT_NEAR(uiController->dragBarOpponent->fillAmount(), covered, 0.01f);
  nlohmann::json game;
  ai->WriteSnapshot(game);
  EXPECT_FLOAT_EQ(game["drag"]["ai"]["speed"].get<float>(), ai->currentSpeed());
  EXPECT_FLOAT_EQ(game["drag"]["ai"]["rpm"].get<float>(), ai->currentRpm());
  EXPECT_EQ(game["drag"]["ai"]["gear"], ai->currentGear() + 1);
}

}  // namespace
