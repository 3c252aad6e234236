/*
 * Drives the home screen of a booted game and checks where its groups slide to, what gets switched
 * off, and when. A test presses buttons by name or calls the controller, steps whole frames, then
 * reads anchored positions and active flags back from the scene. A log listener set before the
 * test body gathers the placement ids of requested interstitials, which the panel tests compare.
 * Options such as pastTutorial and the remote config file have to be set before Boot, while
 * lookups of objects come after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "car/CarStats.h"
#include "drag/DragRaceController.h"
#include "drift/DriftRaceController.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/home/RaceGame.h"
#include "home/UiController.h"
#include "toolkit/core/ToluGamesLoger.h"

namespace {

using engine::PlayerPrefs;

class UiControllerTest : public race_test::RaceGame {
 protected:
  // The listener holds this fixture's address and is registered statically, so TearDown swaps in
  // an empty one before the fixture is destroyed.
  void SetUp() override {
    tl::ToluGamesLoger::SetListener([this](tl::ToluGamesLoger::Channel, const std::string& line) {
      const std::string prefix = "Show Interstitial with placement id = ";
      // Searching backwards from position 0 can match only there, so this is a starts-with test;
      // the rest of the line is the placement id, for example open_settings.
      if (line.rfind(prefix, 0) == 0) interstitials.push_back(line.substr(prefix.size()));
    });
  }
  void TearDown() override { tl::ToluGamesLoger::SetListener({}); }

  // A player past the tutorial: its flags open the whole home screen. Interstitials are allowed
  // on every request, so each request can be seen.
  void BootAfterFirstWin() {
    // Written before Boot so that the file is in place when the game starts.
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "remote_config.json")
        << R"({"inters_cd": 0, "inters_cd_rv": 0, "inters_uselvls": 1, "inters_level": 0,
              "inters_cd_afterfirstlaunch": 0})";
    Boot();
  }
  // Closes the interstitial a panel asked for, so the panel can be pressed. The game stands
  // still while an advertisement shows.
  void CloseInterstitial() {
    // A failed assertion leaves this helper only; the calling test goes on.
    ASSERT_TRUE(Shown("adOverlay"));
    // Steps one frame at a time until the close button appears, for at most 900 frames, which is
    // 30 seconds at 30 frames a second.
    for (int frame = 0; frame < 30 * 30 && !Shown("adOverlayCloseButton"); ++frame) Frames(1);
    Press("adOverlayCloseButton");
  }

  glm::vec2 At(const std::string& name) {
    return Component<engine::ui::RectTransform>(name).anchoredPosition();
  }
  // Shown needs the parents to be active as well, while Active reads the object's own flag, so a
  // group can be Active under a hidden parent.
  bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
  bool Active(const std::string& name) { return Object(name).activeSelf(); }
  tl::UiController& ui() { return Get<tl::UiController>(); }

  // Placement ids in the order they were requested; comparing the whole vector also catches a
  // repeated or extra request.
  std::vector<std::string> interstitials;
};

const char* const kUpgradeButtons[] = {"TireUpgrade.upgradeButton", "PowerUpgrade.upgradeButton",
                                       "IncomeUpgrade.upgradeButton"};

// The gap is opponent torque minus player torque: above 50 reads IMPOSSIBLE!, below -300 reads
// EASY!, and both bounds themselves belong to CHALLENGE!.
TEST_F(UiControllerTest, EveryTorqueGapNamesARaceDifficultyBoundsIncluded) {
  Boot();
  tl::UiController& ui = Get<tl::UiController>();
  auto& label = Component<engine::ui::Text>("raceDifficultyText");
  // Held by reference, so writing maxTorque below changes the opponent the controller compares
  // against.
  tl::CarStats& opponent = Get<tl::DragRaceController>().GetNextAiCarStats();
  const int player = static_cast<int>(Get<tl::DriftRaceController>().GetCurrentPlayerTorque());
  struct Case {
    int gap;
    const char* shown;
  };
  // Each bound follows a case that showed another state, so a stale label would show.
  for (const Case& c :
       {Case{51, "IMPOSSIBLE!"}, Case{50, "CHALLENGE!"}, Case{0, "CHALLENGE!"}, Case{-301, "EASY!"},
        Case{-300, "CHALLENGE!"}, Case{51, "IMPOSSIBLE!"}, Case{-300, "CHALLENGE!"}}) {
    opponent.maxTorque = player + c.gap;
    ui.CalculateRaceChallengeState();
    EXPECT_EQ(label.text(), c.shown) << "gap " << c.gap;
  }
}

TEST_F(UiControllerTest, AFirstLaunchSlidesInTheStripTheWalletAndTheRaceButtonOnly) {
  // Cleared before Boot so that the game starts as a first launch.
  pastTutorial = false;
  Boot();
  Press("tapToStart");
  Seconds(1);
  EXPECT_EQ(At("levelPanels").y, -175);
  EXPECT_EQ(At("moneyPanel").x, 100);
  EXPECT_EQ(At("dragButton").x, -159);
  // The bottom groups are switched on, but none of their buttons moves in.
  EXPECT_TRUE(Active("leagueButtons"));
  EXPECT_TRUE(Active("upgradesPanel"));
  // The buttons wait at -300, and 380 is where a finished rise leaves them, so -300 shows that the
  // rise never began.
  for (const char* button : kUpgradeButtons) EXPECT_EQ(At(button).y, -300) << button;
  EXPECT_EQ(At("driftLimitBar").y, -2000);
  for (const char* hidden : {"settingButton", "tuningPanel", "sideRewardsPanel"}) {
    EXPECT_FALSE(Active(hidden)) << hidden;
  }
  // The race button's arrival marks the first start, so the next bottom slide brings the power
  // upgrade and the limit bar, and still nothing else.
  EXPECT_EQ(PlayerPrefs::GetInt("isTutorialHandAfterFirstStartGame"), 1);
  ui().ShowBottomUi();
  Seconds(1);
  EXPECT_EQ(At("PowerUpgrade.upgradeButton").y, 380);
  EXPECT_EQ(At("driftLimitBar").y, 665);
  EXPECT_EQ(At("TireUpgrade.upgradeButton").y, -300);
  EXPECT_EQ(At("nextLeague").x, 800);
}

TEST_F(UiControllerTest, TheRaceButtonsArrivalIsWhatMarksTheFirstStart) {
  pastTutorial = false;
  Boot();
  ui().ShowSideUi();
  // The slide takes one second of frames from the next one on.
  Frames(29);
  // One second is 30 frames, so after 29 the slide is one short and the flag must still be 0; the
  // 30th finishes the slide and sets it.
  EXPECT_EQ(PlayerPrefs::GetInt("isTutorialHandAfterFirstStartGame"), 0);
  Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("isTutorialHandAfterFirstStartGame"), 1);
}

TEST_F(UiControllerTest, AfterTheFirstWinEveryGroupSlidesInTheBoostButtonsOneAfterAnother) {
  BootAfterFirstWin();
  ui().EnableUiAnimation();
  // At 1.2 seconds the first boost button has arrived and the second is still to the right of its
  // place; 0.4 seconds later the second and third are in too.
  Seconds(1.2);
  EXPECT_EQ(At("settingButton").y, -150);
  EXPECT_EQ(At("tuningOpenPanelButton").x, 64);
  for (const char* button : kUpgradeButtons) EXPECT_EQ(At(button).y, 380) << button;
  EXPECT_EQ(At("nextLeague").x, 400);
  EXPECT_EQ(At("previousLeague").x, -400);
  EXPECT_EQ(At("maxSpeedButton").x, -125);
  EXPECT_GT(At("maxTireButton").x, -125);
  Seconds(0.4);
  EXPECT_EQ(At("maxTireButton").x, -125);
  EXPECT_EQ(At("x2IncomeButton").x, -125);
  for (const char* shown : {"settingButton", "tuningOpenPanelButton", "maxSpeedButton"}) {
    EXPECT_TRUE(Shown(shown)) << shown;
  }
}

TEST_F(UiControllerTest, ASlideStopsTheOneRunningOnItsElementAndAxisOnly) {
  BootAfterFirstWin();
  ui().EnableUiAnimation();
  Seconds(0.5);
  // Hidden half way in: the slide out wins, though the slide in would end later.
  ui().HideSideUi();
  Seconds(1);
  // A slide in left running would pull these towards 100 and -159, the places they take when
  // shown.
  EXPECT_EQ(At("moneyPanel").x, -100);
  EXPECT_EQ(At("dragButton").x, 300);

  ui().ShowBottomUi();
  Seconds(0.5);
  // Sideways slides leave the upgrade buttons' rise running.
  ui().OpenTuningPanel();
  Seconds(1);
  // The rise runs on y and the tuning slide on x, so both end values must be reached: 380 up and
  // -2000 to the left.
  for (const char* button : kUpgradeButtons) {
    EXPECT_EQ(At(button).y, 380) << button;
    EXPECT_EQ(At(button).x, -2000) << button;
  }
}

TEST_F(UiControllerTest, TheSettingsPanelTakesTheHomeScreensPlaceAndGivesItBack) {
  BootAfterFirstWin();
  Press("tapToStart");
  // Every button is in place; the interstitial is ready to show.
  Seconds(3);
  Press("settingButton");
  EXPECT_EQ(interstitials, std::vector<std::string>{"open_settings"});
  for (const char* group : {"settingButton", "levelPanels", "moneyPanel", "dragButton",
                            "tuningPanel", "leagueButtons", "upgradesPanel"}) {
    EXPECT_FALSE(Active(group)) << group;
  }
  EXPECT_TRUE(Active("sideRewardsPanel")) << "the boosts keep running off screen";
  EXPECT_TRUE(Shown("settingBackGround"));
  // Has to go before time is stepped, or the settings panel would not finish its slide.
  CloseInterstitial();
  Seconds(1);
  EXPECT_EQ(At("settingPanel").y, 0);

  Press("closeSettingButton");
  EXPECT_FALSE(Shown("settingBackGround"));
  // Long enough for the staggered boost buttons, which are given 1.6 seconds in the test of the
  // full slide-in as well.
  Seconds(1.6);
  EXPECT_EQ(At("settingPanel").y, 2000);
  EXPECT_EQ(At("levelPanels").y, -175);
  EXPECT_EQ(At("PowerUpgrade.upgradeButton").y, 380);
  EXPECT_EQ(At("x2IncomeButton").x, -125);
  EXPECT_TRUE(Shown("moneyPanel"));
}

TEST_F(UiControllerTest, TheTuningBarComesInAfterTheUpgradesLeaveAndGoesBeforeTheyReturn) {
  BootAfterFirstWin();
  Press("tapToStart");
  Seconds(3);
  Press("tuningOpenPanelButton");
  EXPECT_EQ(interstitials, std::vector<std::string>{"open_tuning"});
  Frames(7);
  // The upgrades leave first: after seven frames the bar is still off, and after the eighth the
  // income button is at -2000 and the bar is on.
  EXPECT_FALSE(Active("tuningBarPanel"));
  Frames(1);
  EXPECT_EQ(At("IncomeUpgrade.upgradeButton").x, -2000);
  EXPECT_TRUE(Active("tuningBarPanel"));
  CloseInterstitial();
  Seconds(0.3);
  EXPECT_EQ(At("tuningBar").x, 0);

  // Scrolled along, then closed by a press beside the bar.
  Component<engine::ui::RectTransform>("tuningBarContent").SetAnchoredPosition({0, 0});
  // The point beside the bar is given in canvas units and converted, because the pointer works in
  // screen coordinates.
  PointerDownUp(tl::CanvasToScreen(world(), {540, 700}));
  // The bar has to leave before the upgrades come back, so their places are checked only after a
  // second wait.
  Seconds(0.3);
  EXPECT_EQ(At("tuningBar").x, 2000);
  EXPECT_FALSE(Active("tuningBarPanel"));
  EXPECT_EQ(At("tuningBarContent").x, 1600) << "the bar opens at its start next time";
  Seconds(0.3);
  // The three share one hidden x but return to separate places, 300 apart.
  EXPECT_EQ(At("TireUpgrade.upgradeButton").x, -300);
  EXPECT_EQ(At("PowerUpgrade.upgradeButton").x, 0);
  EXPECT_EQ(At("IncomeUpgrade.upgradeButton").x, 300);
}

TEST_F(UiControllerTest, TheFadeDarkensAndClearsAndAFadeInStopsAFadeOut) {
  Boot();
  auto& overlay = Component<engine::ui::Image>("loadEnvironmentImage");
  ui().FadeIn();
  EXPECT_TRUE(Shown("loadEnvironmentImage"));
  Seconds(0.5);
  EXPECT_FLOAT_EQ(overlay.alpha(), 0.3f);
  ui().FadeOut();
  Seconds(0.5);
  EXPECT_EQ(overlay.alpha(), 0);
  EXPECT_FALSE(Shown("loadEnvironmentImage"));

  ui().FadeIn();
  ui().FadeOut();
  Seconds(0.2);
  ui().FadeIn();
  // One second outlasts both fades; had the fade out kept running, it would have cleared the
  // overlay and switched it off, as in the first half.
  Seconds(1);
  EXPECT_TRUE(Shown("loadEnvironmentImage"));
  EXPECT_FLOAT_EQ(overlay.alpha(), 0.3f);
}

class LockedLeaguePopUpTest : public UiControllerTest {
 protected:
  // A second league after the first, so the first one's gate has somewhere to lead.
  // A fresh player in Rookie, Silver still closed.
  void BootWithTheNextLeagueClosed() {
    Boot();
    Press("tapToStart");
  }
};

TEST_F(LockedLeaguePopUpTest, ThePopUpNamesTheGateAndItsBackdropGoesOnlyOnceItHasLeft) {
  BootWithTheNextLeagueClosed();
  ui().ShowCloseNextLeaguePopUp();
  EXPECT_TRUE(Shown("nextLeagueClosedPopUpPanel"));
  EXPECT_EQ(Component<engine::ui::Text>("nextLeagueClosedPopUpText").text(),
            "Beat level 5 to reach next league");
  EXPECT_EQ(Component<engine::ui::Image>("nextLeagueClosedPopUpCurrentLeagueImage").sprite(),
            "popup_rookie");
  EXPECT_EQ(Component<engine::ui::Image>("nextLeagueClosedPopUpNextLeagueImage").sprite(),
            "popup_silver");
  Seconds(1);
  EXPECT_EQ(At("nextLeagueClosedPopUp").y, 0);

  Press("closeNextLeagueClosedPopUpButton");
  // Brackets the end of the slide out: the panel is still up after 27 frames and gone by the 29th,
  // so the press alone does not hide it.
  Frames(27);
  EXPECT_TRUE(Shown("nextLeagueClosedPopUpPanel"));
  Frames(2);
  EXPECT_FALSE(Shown("nextLeagueClosedPopUpPanel"));
  EXPECT_EQ(At("nextLeagueClosedPopUp").y, 2000);
}

TEST_F(LockedLeaguePopUpTest, BackClosesThePopUpThenTheOpenPanelThenLeavesTheGame) {
  BootWithTheNextLeagueClosed();
  ui().OpenTuningPanel();
  ui().ShowCloseNextLeaguePopUp();
  Seconds(1);
  // The press is only queued; the frame that follows delivers it, so each call amounts to one back
  // press.
  const auto back = [this] {
    world().QueueBackPress();
    Frames(1);
  };
  back();
  Seconds(1);
  EXPECT_FALSE(Shown("nextLeagueClosedPopUpPanel"));
  EXPECT_EQ(At("tuningBar").x, 0) << "one press closes one thing";
  back();
  // Covers two slides in turn, the bar leaving and then the upgrades returning, at no more than
  // 0.3 seconds each.
  Seconds(0.6);
  EXPECT_FALSE(Active("tuningBarPanel"));
  EXPECT_EQ(At("PowerUpgrade.upgradeButton").x, 0);
  EXPECT_FALSE(world().quitRequested());
  back();
  EXPECT_TRUE(world().quitRequested()) << "nothing of the home screen was open";
}

}  // namespace
