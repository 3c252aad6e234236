/*
 * Checks the race dashboard and the drag HUD effects against numbers worked out by hand. The
 * fixture extends the drag strip scene with the dial and labels that scene leaves unset, and binds
 * them to the player's car and a speed unit. Tests then drive the car or call a setter directly,
 * step whole frames of 1/32 s, and read back text, rotation, fill, colour or scale. The dashboard
 * tests load a car first, because the figures shown are the car's own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DragTestScene.h"
#include "engine/NumberFormat.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "shared/SpeedUnitService.h"

namespace {

// The angle of a rotation about the screen axis, in degrees within (-180, 180].
float ScreenDegrees(const glm::quat& rotation) {
  // A quaternion and its negative are the same rotation, yet their doubled angles differ by a full
  // turn. The loops below fold both onto one value.
  float degrees = glm::degrees(2 * std::atan2(rotation.z, rotation.w));
  while (degrees > 180) degrees -= 360;
  while (degrees <= -180) degrees += 360;
  return degrees;
}

// Sends an expected angle through a float quaternion and back, so it is folded like the angle
// under test: -275.6 becomes 84.4.
float Wrapped(float degrees) {
  return ScreenDegrees(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

class DragHudTest : public drag_test::DragScene {
 protected:
  DragHudTest() {
    statsUi->tachometerArrow = &engine::ui::CreateRect(hud, "tachometerArrow");
    statsUi->currentGearText = &engine::ui::CreateText(hud, "currentGearText");
    statsUi->previousGearText = &engine::ui::CreateText(hud, "previousGearText");
    statsUi->nextGearText = &engine::ui::CreateText(hud, "nextGearText");
    statsUi->speedText = &engine::ui::CreateText(hud, "speedText");
    statsUi->rpmText = &engine::ui::CreateText(hud, "rpmText");
    SetUnit(1);
  }

  // Saves the unit before creating the service, then binds the dashboard again. State 1 shows
  // miles per hour and 0 km/h. Each call adds one more service to the hud, and `units` points at
  // the newest.
  void SetUnit(int unitState) {
    engine::PlayerPrefs::SetInt(tl::SpeedUnitService::kUnitStateKey, unitState);
    // A fresh service reads the saved unit when it is created.
    units = &hud.AddComponent<tl::SpeedUnitService>();
    statsUi->Construct(*player, *units);
  }

  std::vector<std::string> Gears() const {
    return {statsUi->previousGearText->text(), statsUi->currentGearText->text(),
            statsUi->nextGearText->text()};
  }

  tl::SpeedUnitService* units = nullptr;
};

TEST_F(DragHudTest, TheDashboardPadsEngineAndSpeedAndShowsTheNeighbouringGears) {
  LoadPlayer({{100, 150, 200}, 1, 300});
  statsUi->StartUpdateStatsRoutine();
  Frames(1);
  // At rest the engine idles at 900: four digits, zero padded.
  EXPECT_EQ(statsUi->rpmText->text(), "0900");
  EXPECT_EQ(statsUi->speedText->text(), "000");
  EXPECT_EQ(Gears(), (std::vector<std::string>{"", "1", "2"}));

  StartRace();
  Seconds(1.5);
  Tap();
  Seconds(1);
  Tap();
  Frames(1);
  ASSERT_EQ(player->GetCurrentGear(), 3);
  // The dashboard started before the car moved, so each frame it shows the car's last frame.
  statsUi->UpdateGamePanel();
  EXPECT_EQ(Gears(), (std::vector<std::string>{"2", "3", ""})) << "no gear after the last";
  // The car's speed times 5 is km/h; 0.621371 converts that to miles per hour, the unit the
  // fixture's constructor selects.
  const float shownMph = player->currentSpeed() * 5 * 0.621371f;
  EXPECT_EQ(statsUi->speedText->text(), engine::NumberFormat::ZeroPadded(shownMph, 3));
  EXPECT_EQ(statsUi->rpmText->text(), engine::NumberFormat::ZeroPadded(player->GetCurrentRpm(), 4));

  statsUi->StopUpdateStatsRoutine();
  const std::string frozen = statsUi->rpmText->text();
  Seconds(0.5);
  EXPECT_EQ(statsUi->rpmText->text(), frozen) << "the dashboard stops with the race";
}

TEST_F(DragHudTest, SpeedShowsInTheSavedUnit) {
  // A car held at its first gear's top: (1.5 + 98) / 5 would be 19.9; this one runs at 20.3.
  LoadPlayer({{100}, 1, 100000});
  StartRace();
  Seconds(1.5);
  ASSERT_FLOAT_EQ(player->currentSpeed(), 20.3f);
  // No frame runs between the two readings, so the car's speed is the same and only the unit
  // differs.
  SetUnit(1);
  statsUi->UpdateGamePanel();
  EXPECT_EQ(statsUi->speedText->text(), "063");  // 20.3 × 5 × 0.621371 = 63.07
  SetUnit(0);
  statsUi->UpdateGamePanel();
  EXPECT_EQ(statsUi->speedText->text(), "102");  // 101.5 km/h rounds half away from zero
}

TEST_F(DragHudTest, TheNeedleSweepsFromMinusFiftyAtRestToMinus275Point6AtTheLimit) {
  LoadPlayer({{100}, 1, 300});
  Frames(1);  // the engine sound's first step puts the idle engine at 900
  // The expected angles fit a straight line from -50 at 0 rpm to -275.6 at 7000. The idle engine
  // is already at 900, so the needle stands at -50 - 225.6 × 900 / 7000 = -79.006.
  statsUi->UpdateArrow();
  EXPECT_NEAR(ScreenDegrees(statsUi->tachometerArrow->transform().rotation()), -79.006f, 1e-3f);
  LoadPlayer({{100}, 1, 100000});
  StartRace();
  Seconds(1.5);
  if (player->GetCurrentRpm() < 7000) Frames(1);  // the limiter flickers 7000, 6975, 7000
  ASSERT_FLOAT_EQ(player->GetCurrentRpm(), 7000);
  statsUi->UpdateArrow();
  EXPECT_NEAR(ScreenDegrees(statsUi->tachometerArrow->transform().rotation()), Wrapped(-275.6f),
              1e-3f);
}

TEST_F(DragHudTest, TheGlowBlendsTowardsEachRequestedColourOverATenthOfASecond) {
  statsUi->tachometerGlow->SetColor({1, 1, 1, 1});
  statsUi->SetGlowColor({0, 1, 0, 1});
  EXPECT_EQ(statsUi->tachometerGlow->color(), glm::vec4(1, 1, 1, 1));  // elapsed 0
  // One frame is 0.03125 s, or 0.3125 of the blend, so red falls from 1 to 0.6875. Four frames
  // make 0.125 s, past the end, where the colour must equal the target exactly.
  Frames(1);
  EXPECT_NEAR(statsUi->tachometerGlow->color().r, 1 - 1.0f / 32 / 0.1f, 1e-5f);
  Frames(3);
  EXPECT_EQ(statsUi->tachometerGlow->color(), glm::vec4(0, 1, 0, 1));
}

TEST_F(DragHudTest, TheShiftZoneMarkerTurnsToTheIdealShiftOnTheDial) {
  // Both expected angles fit a line from 113.2 degrees at 900 rpm to -77.5 at 7000. For 6300 that
  // is 113.2 - 190.7 × 5400 / 6100 = -55.616.
  uiController->ChangeGreenZone(6300, 900, 7000);
  EXPECT_NEAR(ScreenDegrees(uiController->greenZoneImage->transform().rotation()), -55.616f, 1e-3f);
  uiController->ChangeGreenZone(5300, 900, 7000);
  EXPECT_NEAR(ScreenDegrees(uiController->greenZoneImage->transform().rotation()), -24.354f, 1e-3f);
}

TEST_F(DragHudTest, ThePlayersMarkerRidesTheBarAndStopsAtItsEnds) {
  struct Case {
    float progress, fill, markerX;
  };
  // Progress is clamped to 0..1 before it moves anything. The marker travels 680 units, so its x
  // is -340 + 680 × progress: 0.25 gives -170, and 1.3 stops at 340.
  for (const Case& c : {Case{-0.1f, 0, -340}, Case{0, 0, -340}, Case{0.25f, 0.25f, -170},
                        Case{1, 1, 340}, Case{1.3f, 1, 340}}) {
    uiController->SetProgressToPlayerDragBar(c.progress);
    EXPECT_FLOAT_EQ(uiController->dragBarPlayer->fillAmount(), c.fill) << c.progress;
    EXPECT_EQ(uiController->dragBarPlayerMark->rectTransform()->localPosition(),
              glm::vec3(c.markerX, 48, 0))
        << c.progress;
  }
  // With this bar at 0.6 and the player's left full by the last case, the reset below has
  // something to undo on both.
  uiController->SetProgressToOpponentDragBar(0.6f);
  EXPECT_FLOAT_EQ(uiController->dragBarOpponent->fillAmount(), 0.6f);
  uiController->SetDragBarsToDefault();
  EXPECT_FLOAT_EQ(uiController->dragBarPlayer->fillAmount(), 0);
  EXPECT_FLOAT_EQ(uiController->dragBarOpponent->fillAmount(), 0);
  EXPECT_EQ(uiController->dragBarPlayerMark->rectTransform()->localPosition(),
            glm::vec3(-340, 48, 0));
}

TEST_F(DragHudTest, SpeedLinesReachFullStrengthAt200KmhAndStayThere) {
  const auto strength = [this] {
    return uiController->dragSpeedLineEffect->material().GetFloat("_Slider");
  };
  // Strength is the speed divided by 200, capped at 1, so 260 km/h gives the same as 200.
  for (auto [kmh, expected] :
       std::vector<std::pair<float, float>>{{0, 0}, {100, 0.5f}, {200, 1}, {260, 1}}) {
    uiController->SetSpeedLineEffect(kmh);
    EXPECT_FLOAT_EQ(strength(), expected) << kmh;
  }
  uiController->SetSpeedLineEffectToDefault();
  EXPECT_FLOAT_EQ(strength(), 0);
}

TEST_F(DragHudTest, NitroPullsTheOverlayInOverTwoSecondsAndTheFinishPushesItOut) {
  engine::Transform& overlay = uiController->dragNitroEffect->transform();
  // The starting scale is set by hand, and it is also the size that the reset must bring back.
  overlay.SetLocalScale(glm::vec3(1.7f));
  uiController->SetNitroEffect();
  Seconds(1);
  EXPECT_GT(overlay.localScale().x, 1);
  Seconds(1);
  EXPECT_EQ(overlay.localScale(), glm::vec3(1));
  uiController->SetNitroEffectToDefault();
  // Four frames are 0.125 s, so the way out is far quicker than the way in. The exact comparison
  // requires the overlay to land on 1.7, not merely near it.
  Frames(4);
  EXPECT_EQ(overlay.localScale(), glm::vec3(1.7f));
}

}  // namespace
