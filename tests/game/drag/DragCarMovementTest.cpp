#include <gtest/gtest.h>

#include <vector>

#include "DragTestScene.h"
#include "economy/NitroHandler.h"
#include "engine/Time.h"
#include "engine/ui/GraphicRaycaster.h"
#include "shared/UiTap.h"

namespace {

using drag_test::DragScene;
using drag_test::TestCar;

class DragCarMovementTest : public DragScene {
 protected:
  float Z() const { return playerCar.transform().position().z; }
  bool HoodDustPlays(tl::CarModel& model) { return model.carEffectHolder->hoodDust->isPlaying(); }
};

TEST_F(DragCarMovementTest, TheLaunchSecondRampsSpeedAndEngineThenTheTorqueLawTakesOver) {
  // 300 Nm, 0.4572 m wheels, 1100 kg, a flat curve of 1, power level 1, a 100 km/h first gear.
  LoadPlayer({{100, 200}, 1, 300});
  StartRace();
  const float launchSpeed = 4600.0f * 100 / 6100 / 5;  // 75.4 % of the plain gear top
  Frames(16);
  EXPECT_NEAR(player->currentSpeed(), 0.5f * launchSpeed, 1e-4f);
  EXPECT_NEAR(player->GetCurrentRpm(), 5650, 0.01f);
  Frames(16);  // the launch has ended; this frame ran the first acceleration step

  for (int frame = 0; frame < 5; ++frame) {
    const float before = player->currentSpeed();
    const float z = Z();
    Frames(1);
    const float expected = before + (1.0f / 32) * 1.3047f * (20.3f - before);
    EXPECT_NEAR(player->currentSpeed(), expected, 1e-4f);
    EXPECT_NEAR(player->GetCurrentRpm(), expected / 20.3f * 7000, 0.05f);
    // Distance is speed × the 0.02 s physics step per rendered frame, not × the frame's time.
    EXPECT_NEAR(Z() - z, player->currentSpeed() * 0.02f, 1e-5f);
  }
  Seconds(20);
  EXPECT_LE(player->currentSpeed(), 20.3f);
  EXPECT_NEAR(player->currentSpeed(), 20.3f, 1e-3f);
  EXPECT_FLOAT_EQ(player->GetCurrentSpeedForUi(), player->currentSpeed() * 5);
}

TEST_F(DragCarMovementTest, TheLaunchMovesTheCarByTheFixedStepEachFrame) {
  LoadPlayer({{100}, 1, 300});
  StartRace();
  Frames(31);
  const float launchSpeed = 4600.0f * 100 / 6100 / 5;
  // Frames 1..31 of the ramp move i/32 of the launch speed each.
  EXPECT_NEAR(Z(), launchSpeed * 0.02f * 15.5f, 1e-4f);
}

TEST_F(DragCarMovementTest, TapsThatCannotShiftAreDroppedNotKept) {
  // Second gear is close to the first, so its engine speed stays above 4000 after the shift;
  // third gear is long, so the engine falls below 4000 there. A weak curve keeps it there.
  LoadPlayer({{100, 110, 400, 500}, 0.3f, 300});
  StartRace();
  Seconds(1.5);
  Press();
  EXPECT_EQ(player->GetCurrentGear(), 2);
  Release();
  Frames(11);
  ASSERT_GE(player->GetCurrentRpm(), 4000);
  Press();  // 0.41 s after the shift
  Release();
  Seconds(1);
  EXPECT_EQ(player->GetCurrentGear(), 2) << "the early tap is forgotten, not queued";
  Tap();
  EXPECT_EQ(player->GetCurrentGear(), 3);

  Seconds(1);
  ASSERT_LT(player->GetCurrentRpm(), 4000);
  Tap();
  Seconds(1);
  EXPECT_EQ(player->GetCurrentGear(), 3);
}

TEST_F(DragCarMovementTest, TheSpeedNeverFallsBelowTheSpeedAtTheLastShift) {
  LoadPlayer({{100, 300}, 0, 300});  // no torque: the car keeps whatever speed it has
  StartRace();
  Seconds(1.5);
  const float atShift = player->currentSpeed();
  Tap();
  Seconds(1);
  EXPECT_EQ(player->GetCurrentGear(), 2);
  EXPECT_FLOAT_EQ(player->currentSpeed(), atShift);
}

TEST_F(DragCarMovementTest, InTheLastGearTapsNeverShiftAndTheLimiterFlickers) {
  // Strong enough to reach the gear's top at once, so the engine sits on 7000.
  LoadPlayer({{100}, 1, 100000});
  StartRace();
  Seconds(1.5);
  Tap();
  EXPECT_EQ(player->GetCurrentGear(), 1);
  EXPECT_FLOAT_EQ(player->currentSpeed(), 20.3f);
  std::vector<float> shown;
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    shown.push_back(player->GetCurrentRpm());
  }
  if (shown[0] == 7000) shown.erase(shown.begin());
  EXPECT_EQ(std::vector<float>(shown.begin(), shown.begin() + 3),
            (std::vector<float>{6975, 7000, 6975}));
}

TEST_F(DragCarMovementTest, ZonesIncludeTheirEndsAndMoveUpAfterTheFirstShift) {
  struct Case {
    float rpm;
    bool green, red;
  };
  const Case firstGear[] = {{4900, true, true},  {5900, true, true},  {4899.9f, false, true},
                            {6050, false, true}, {6100, false, true}, {6150, false, false},
                            {4599, false, false}};
  const Case laterGears[] = {{5900, true, true},  {5800, true, true},  {6800, true, true},
                             {5799, false, true}, {7000, false, true}, {5499, false, false}};
  for (const Case& c : firstGear) {
    EXPECT_EQ(player->IsInGreenZone(c.rpm), c.green) << c.rpm;
    EXPECT_EQ(player->IsInRedZone(c.rpm), c.red) << c.rpm;
  }
  player->RecalculateGreenZone();
  for (const Case& c : laterGears) {
    EXPECT_EQ(player->IsInGreenZone(c.rpm), c.green) << c.rpm;
    EXPECT_EQ(player->IsInRedZone(c.rpm), c.red) << c.rpm;
  }
  // The marker points at 6300 on the dial.
  EXPECT_NEAR(uiController->greenZoneImage->transform().eulerAngles().z, 360 - 55.616f, 0.01f);
  player->ResetValues();
  EXPECT_EQ(player->greenZoneMin(), 4900);
  EXPECT_EQ(player->greenZoneMax(), 5900);
  EXPECT_EQ(player->redZoneMin(), 4600);
  EXPECT_EQ(player->redZoneMax(), 6100);
}

TEST_F(DragCarMovementTest, AShiftIsJudgedByTheZoneItsEngineSpeedIsIn) {
  // Without torque the car holds its launch speed, so the first gear's length alone puts the
  // engine speed of the shift where each case needs it.
  const struct {
    int firstGearKmh;
    float rpmFrom, rpmTo;
    bool boost, penalty;
  } cases[] = {
      {100, 4900, 5900, true, false},  // green
      {20, 4600, 4900, false, false},  // red band only
      {6, 4000, 4600, false, true},    // outside both
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstGearKmh);
    player->DestroyPreviousCarModel();
    player->ResetValues();
    playerCar.transform().SetPosition({0, 0, 0});
    tl::CarModel& model = LoadPlayer({{c.firstGearKmh, 300}, 0, 300});
    StartRace();
    Seconds(1.5);
    ASSERT_GE(player->GetCurrentRpm(), c.rpmFrom);
    ASSERT_LT(player->GetCurrentRpm(), c.rpmTo);
    Press();
    EXPECT_EQ(player->GetCurrentGear(), 2);
    EXPECT_FLOAT_EQ(player->greenZoneBoost(), c.boost ? 1.1f : 1);
    EXPECT_EQ(HoodDustPlays(model), c.penalty);
    EXPECT_EQ(player->greenZoneMin(), 5800);
    Release();
    Seconds(1);
    EXPECT_FLOAT_EQ(player->greenZoneBoost(), 1);
    player->StopMoveRoutine();
    Seconds(0.5);
  }
}

TEST_F(DragCarMovementTest, OverlappingBoostsEndWithTheFirstOne) {
  // Held at the launch speed, the first gear shifts in its green zone and the second one in
  // the later gears' zone.
  LoadPlayer({{100, 80, 60}, 0, 300});
  StartRace();
  Seconds(1.5);
  Press();
  ASSERT_FLOAT_EQ(player->greenZoneBoost(), 1.1f);
  Release();
  Frames(18);
  Press();  // 0.625 s after the first shift
  ASSERT_EQ(player->GetCurrentGear(), 3);
  Release();
  Frames(10);  // 31 frames after the first shift
  EXPECT_FLOAT_EQ(player->greenZoneBoost(), 1.1f);
  Frames(1);  // one second after the first shift
  EXPECT_FLOAT_EQ(player->greenZoneBoost(), 1);
  Frames(12);
  EXPECT_FLOAT_EQ(player->greenZoneBoost(), 1);
}

TEST_F(DragCarMovementTest, ATapOnTheUserInterfaceNeitherShiftsNorRevs) {
  LoadPlayer({{100, 110}, 1, 300});
  player->StartPreStartMiniGameRoutine();
  Press(kButton);
  ASSERT_TRUE(tl::IsUiTap(&eventSystem, canvasObject.GetComponent<engine::ui::GraphicRaycaster>()));
  Frames(10);
  EXPECT_LE(player->GetCurrentRpm(), 925) << "a finger held on a button does not rev";
  Release(kButton);

  StartRace();
  Seconds(1.5);
  Tap(kButton);
  Seconds(0.5);
  EXPECT_EQ(player->GetCurrentGear(), 1);
  Tap();
  EXPECT_EQ(player->GetCurrentGear(), 2);
}

TEST_F(DragCarMovementTest, TheRevGameClimbsToTheLimiterAndFallsToIdleBouncingOnBoth) {
  LoadPlayer({{100}, 1, 300});
  player->StartPreStartMiniGameRoutine();
  Press();
  std::vector<float> rpm;
  for (int i = 0; i < 70; ++i) {
    rpm.push_back(player->GetCurrentRpm());
    Frames(1);
  }
  EXPECT_FLOAT_EQ(rpm[1] - rpm[0], 100);
  for (size_t i = rpm.size() - 4; i < rpm.size(); ++i) {
    EXPECT_TRUE(rpm[i] == 7000 || rpm[i] == 6975) << rpm[i];
    EXPECT_NE(rpm[i], rpm[i - 1]);
  }
  Release();
  rpm.clear();
  for (int i = 0; i < 140; ++i) {
    rpm.push_back(player->GetCurrentRpm());
    Frames(1);
  }
  for (size_t i = rpm.size() - 4; i < rpm.size(); ++i) {
    EXPECT_TRUE(rpm[i] == 900 || rpm[i] == 925) << rpm[i];
    EXPECT_NE(rpm[i], rpm[i - 1]);
  }
  const glm::vec4 glow = statsUi->tachometerGlow->color();
  EXPECT_NEAR(glow.r + glow.g + glow.b, 3, 1e-4f) << "white outside both zones";
}

TEST_F(DragCarMovementTest, StartingWithTheNeedleInTheGreenZoneGrantsTheBoost) {
  float firstStep[2] = {};  // the race loop's first acceleration, with and without the boost
  for (const bool inGreen : {true, false}) {
    SCOPED_TRACE(inGreen);
    player->DestroyPreviousCarModel();
    LoadPlayer({{100}, 1, 300});
    player->StartPreStartMiniGameRoutine();
    if (inGreen) {
      Press();
      while (player->GetCurrentRpm() < 5000) Frames(1);
      Frames(5);
      const glm::vec4 glow = statsUi->tachometerGlow->color();
      EXPECT_GT(glow.g, glow.r) << "the glow turns green";
      EXPECT_GT(glow.g, glow.b);
    }
    StartRace();
    EXPECT_FLOAT_EQ(player->greenZoneBoost(), inGreen ? 1.1f : 1);
    EXPECT_FLOAT_EQ(player->GetCurrentRpm(), 5500) << "the race sets its own launch engine speed";
    Release();  // the first frame of the launch second
    Frames(drag_test::kFramesPerSecond - 2);
    const float launched = player->currentSpeed();
    Frames(1);  // the launch second ends and the race loop takes over
    firstStep[inGreen ? 0 : 1] = player->currentSpeed() - launched;
    Seconds(1.5);
    EXPECT_FLOAT_EQ(player->greenZoneBoost(), 1);
    player->StopMoveRoutine();
    player->ResetValues();
    Seconds(2);
  }
  // The boost and the launch both last the second from the start; the loop's first step, in the
  // frame the launch ends, still has it.
  EXPECT_NEAR(firstStep[0] / firstStep[1], 1.1f, 1e-3f);
}

TEST_F(DragCarMovementTest, NitroFiresOncePerRaceAndEndsAtTheFinish) {
  tl::CarModel& model = LoadPlayer({{100}, 1, 300});
  tl::NitroHandler& nitro = *this->nitro;
  nitro.nitroCountText = &engine::ui::CreateText(services, "nitroCountText");
  nitro.UseNitro();
  EXPECT_EQ(nitro.nitroCount(), 3) << "nothing is spent outside a race";

  StartRace();
  Seconds(1.5);
  nitro.UseNitro();
  EXPECT_EQ(nitro.nitroCount(), 2);
  EXPECT_FLOAT_EQ(player->nitroBoost(), 1.2f);
  EXPECT_TRUE(model.carEffectHolder->antiLag->isPlaying());
  nitro.UseNitro();
  EXPECT_EQ(nitro.nitroCount(), 2) << "the second press finds nitro used";
  Seconds(2);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 70);

  player->StopMoveRoutine();
  EXPECT_FLOAT_EQ(player->nitroBoost(), 1);
  EXPECT_FALSE(player->IsCanUseNitro());
  EXPECT_FALSE(model.carEffectHolder->antiLag->isEmitting());
  Seconds(2);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
}

TEST_F(DragCarMovementTest, PausedTheCarStaysInPlaceAndFrozenTimeChangesNothing) {
  LoadPlayer({{100}, 1, 300});
  StartRace();
  Seconds(1.2);
  player->SetPause(true);
  const float z = Z();
  const float speed = player->currentSpeed();
  engine::Time::SetTimeScale(0);
  Seconds(1);
  EXPECT_EQ(Z(), z);
  EXPECT_EQ(player->currentSpeed(), speed);
  engine::Time::SetTimeScale(1);
  Seconds(1);
  EXPECT_EQ(Z(), z);
  EXPECT_GT(player->currentSpeed(), speed);
  player->SetPause(false);
  Frames(1);
  EXPECT_GT(Z(), z);
}

TEST_F(DragCarMovementTest, AfterTheFinishTheCarCoastsDownToIdleAndStopsItsWheels) {
  // Power level 10 lifts the gear's top above its plain top of 20.
  engine::PlayerPrefs::SetInt("PowerLevel" + league->GetCurrentLeagueName(), 10);
  tl::CarModel& model = LoadPlayer({{100}, 1, 100000});
  StartRace();
  Seconds(1.5);
  ASSERT_FLOAT_EQ(player->currentSpeed(), 23);
  player->StopMoveRoutine();
  EXPECT_FLOAT_EQ(player->currentSpeed(), 20) << "the coast clamps to the plain gear top";
  EXPECT_FLOAT_EQ(player->GetCurrentRpm(), 7000);
  const float z = Z();
  Seconds(0.5);
  EXPECT_NEAR(player->currentSpeed(), 20 - 30.0f * 0.5f, 1e-3f);
  EXPECT_GT(Z(), z);
  Seconds(1);
  EXPECT_EQ(player->currentSpeed(), 0);
  EXPECT_EQ(player->GetCurrentRpm(), 900);
  EXPECT_FLOAT_EQ(model.carModelAnimator->frontRotatorLeft->speedModifier, -10)
      << "the wheels have been started (+10) and stopped (-20)";
  Seconds(1);
  EXPECT_FLOAT_EQ(model.carModelAnimator->frontRotatorLeft->speedModifier, -10);
}

TEST_F(DragCarMovementTest, SnapshotsShowTheLiveNumbersAndTheBoosts) {
  LoadPlayer({{100, 200}, 1, 300});
  StartRace();
  Seconds(1.5);
  nlohmann::json game;
  player->WriteSnapshot(game);
  ai->WriteSnapshot(game);
  EXPECT_FLOAT_EQ(game["drag"]["player"]["speed"].get<float>(), player->currentSpeed());
  EXPECT_FLOAT_EQ(game["drag"]["player"]["rpm"].get<float>(), player->GetCurrentRpm());
  EXPECT_EQ(game["drag"]["player"]["gear"], 1);
  EXPECT_EQ(game["drag"]["player"]["canUseNitro"], true);
  EXPECT_FLOAT_EQ(game["drag"]["player"]["nitroBoost"].get<float>(), 1);
  EXPECT_FLOAT_EQ(game["drag"]["player"]["greenZoneBoost"].get<float>(), 1);
  EXPECT_TRUE(game["drag"]["ai"].contains("gear"));
}

}  // namespace
