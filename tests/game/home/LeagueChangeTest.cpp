/*
 * Boots the whole game in the test's own process, moves the player between leagues and checks the
 * buttons, car, arena fog, saved values and interstitial requests as frames pass. A change starts
 * with a button press or a direct call to LeagueControlService, and Frames or Seconds then carries
 * it forward. What a check sees depends on the frames run since: the index moves at once, the UI
 * is back after 0.1 s, car and arena swap at 0.5 s, and the buttons unlock after 2.1 s. The last
 * test runs the game binary instead and reads its exit code and error output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "car/CarStats.h"
#include "drag/DragRaceController.h"
#include "drift/DriftCarController.h"
#include "drift/DriftRaceController.h"
#include "economy/LevelPanelSwitcher.h"
#include "engine/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/RaceGame.h"
#include "home/UiController.h"
#include "shared/DragEnvironment.h"
#include "shared/DriftEnvironment.h"
#include "support/GameProcess.h"
#include "toolkit/core/ToluGamesLoger.h"

namespace {

// Helpers look up services and elements afresh on each call, so they can be used on both sides of
// a change. Those that search the world need Boot to have run first, because the game pointer is
// null until then.
class LeagueChangeTest : public race_test::RaceGame {
 protected:
  // Runs before Boot, which gives the game this same data folder, so the config is in place when
  // the game starts.
  void SetUp() override {
    // Interstitials on every request, so each request can be seen to go out.
    std::filesystem::create_directories(dir / "data");
    // The temporary stream closes at the end of the statement, which flushes the file before the
    // game can read it.
    std::ofstream(dir / "data" / "remote_config.json")
        << R"({"inters_cd": 0, "inters_cd_rv": 0, "inters_uselvls": 1, "inters_level": 0})";
    // Requests are recognised by text in the log line, whatever its channel. The callback holds
    // this fixture's pointer, so it has to be removed before the fixture goes.
    tl::ToluGamesLoger::SetListener([this](tl::ToluGamesLoger::Channel, const std::string& line) {
      if (line.find("open_next_league") != std::string::npos) ++nextInterstitials;
      if (line.find("open_previous_league") != std::string::npos) ++previousInterstitials;
    });
  }
  // The base class destructor destroys the game after this fixture's own members are gone; with
  // the listener cleared here, a line logged that late cannot touch the counters.
  void TearDown() override { tl::ToluGamesLoger::SetListener({}); }

  // A player who has won Rookie's gate level.
  void BootWithRookieGateWon() {
    // The gate flag is stored per league, with the league's name at the end of the key. Boot runs
    // the callback before Start, so the services find the flag when they first read it.
    Boot([] { engine::PlayerPrefs::SetInt("IsNextLeagueOpenRookie", 1); });
  }

  // A press on a league button once the home screen has slid in; the click lands in a frame, as
  // a player's does.
  void PressLeague(const std::string& name) {
    // Skipped when the start prompt is already gone, since pressing a hidden element could not
    // stand for a player's tap. The wait of 1.5 s is 45 frames.
    if (Shown("tapToStart")) {
      Press("tapToStart");
      Seconds(1.5);
    }
    Press(name);
  }

  tl::LeagueControlService& leagues() { return Get<tl::LeagueControlService>(); }
  engine::ui::Button& Button(const std::string& name) {
    return Component<engine::ui::Button>(name);
  }
  std::string TextOf(const std::string& name) { return Component<engine::ui::Text>(name).text(); }
  std::string SpriteOf(const std::string& name) {
    return Component<engine::ui::Image>(name).sprite();
  }
  bool Shown(const std::string& name) { return Object(name).activeSelf(); }
  int DriftCarTorque() {
    return Get<tl::DriftRaceController>().GetCurrentCarModel()->carInfo->carStats->maxTorque;
  }
  float DriftCarScale() { return Get<tl::DriftCarController>().transform().localScale().x; }
  glm::vec4 FogColor() { return engine::RenderSettings::Current().fogColor; }

  int nextInterstitials = 0;
  int previousInterstitials = 0;
};

TEST_F(LeagueChangeTest, AFreshInstallShowsTheLockedSecondLeagueAndNoWayBack) {
  Boot();
  EXPECT_FALSE(Shown("previousLeague"));
  EXPECT_TRUE(Shown("nextLeague"));
  EXPECT_EQ(SpriteOf("nextLeagueImage"), "league_silver");
  EXPECT_EQ(TextOf("nextLeagueText"), "Silver");
  EXPECT_EQ(Component<engine::ui::Text>("nextLeagueText").color(),
            leagues().allLeagues[1].textColor);
  EXPECT_TRUE(Shown("reachLevelImage"));
  EXPECT_EQ(SpriteOf("reachLevelImage"), "lock_silver");
  EXPECT_EQ(TextOf("reachLevelText"), "Beat Level 5") << "the current league's gate";
}

TEST_F(LeagueChangeTest, TheClosedNextLeagueChangesNothing) {
  Boot();
  leagues().LoadNextLeague();
  EXPECT_TRUE(Shown("nextLeagueClosedPopUpPanel"));
  // 90 frames, longer than the 2.1 s a real change takes, so one started by mistake would have
  // shown by now.
  Seconds(3);
  EXPECT_EQ(leagues().currentLeagueValue(), 0);
  EXPECT_EQ(leagues().GetCurrentLeagueName(), "Rookie");
  EXPECT_EQ(DriftCarTorque(), 300);
  EXPECT_EQ(nextInterstitials, 0);
}

TEST_F(LeagueChangeTest, OpeningSilverFollowsTheChangesTimingAndBringsSilversWorld) {
  BootWithRookieGateWon();
  // Held by value: the current render settings take on Silver's fog later in this test, and the
  // old colour is needed for comparison until then.
  const glm::vec4 rookieFog = FogColor();
  const tl::League& silver = leagues().allLeagues[1];
  PressLeague("nextLeague");
  EXPECT_EQ(nextInterstitials, 1);
  // The index and its saved value move in the press itself, well before the car and arena follow.
  // Code that runs in between sees Silver as the current league with Rookie's car still on the
  // track.
  EXPECT_EQ(leagues().currentLeagueValue(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLeague"), 1);
  EXPECT_FALSE(Button("nextLeague").interactable());
  EXPECT_FALSE(Button("previousLeague").interactable());
  EXPECT_FALSE(Shown("dragButton")) << "the home screen hides";

  // The press frame already took the tweens' first step.
  Frames(3);
  EXPECT_TRUE(Shown("dragButton")) << "and shows again 0.1 s later";
  // The press took step 1, and 3 + 10 more make 14 of the 15 steps in half a second, the last
  // frame before the swap.
  Frames(10);  // still shrinking Rookie's car in Rookie's arena
  EXPECT_EQ(DriftCarTorque(), 300);
  EXPECT_EQ(FogColor(), rookieFog);
  EXPECT_GT(DriftCarScale(), tl::LeagueControlService::kShrunkCarScale);
  EXPECT_TRUE(Shown("loadEnvironmentImage")) << "the screen darkens over the arena change";
  Frames(1);  // half a second: the new car and arena load
  EXPECT_FLOAT_EQ(DriftCarScale(), tl::LeagueControlService::kShrunkCarScale);
  EXPECT_EQ(DriftCarTorque(), 360);
  EXPECT_EQ(FogColor(), silver.driftEnvironment->renderState.fogColor);
  // Step 30, a full second in: the second half second has grown the new car back to full size and
  // cleared the overlay.
  Frames(15);
  EXPECT_FLOAT_EQ(DriftCarScale(), 1);
  EXPECT_FALSE(Shown("loadEnvironmentImage")) << "and clears once it is done";

  // The buttons stay locked for 2 s after the UI shows again, 2.1 s (63 frames) in all.
  Frames(33);
  EXPECT_FALSE(Button("previousLeague").interactable());
  Frames(1);
  EXPECT_TRUE(Button("previousLeague").interactable());
  EXPECT_TRUE(Button("nextLeague").interactable());

  EXPECT_EQ(leagues().GetCurrentLeagueName(), "Silver");
  EXPECT_FLOAT_EQ(leagues().GetUpgradeBaseValue(), 250);
  EXPECT_FLOAT_EQ(leagues().GetCurrentRewardForWin(), 320);
  EXPECT_EQ(leagues().GetCurrentDragEnemy()->carInfo->carStats->maxTorque, 400);
  EXPECT_TRUE(Shown("previousLeague"));
  EXPECT_EQ(TextOf("previousLeagueText"), "Rookie");
  EXPECT_EQ(TextOf("nextLeagueText"), "Gold");
  // The same wording as in Rookie, but now for Silver's own gate, whose flag was not set, so the
  // lock in front of Gold shows.
  EXPECT_EQ(TextOf("reachLevelText"), "Beat Level 5");
  EXPECT_TRUE(Shown("reachLevelImage"));
  EXPECT_EQ(SpriteOf("allLevelsImages.0"), "level_panel_silver");
}

TEST_F(LeagueChangeTest, EachLeagueKeepsItsOwnProgressAndTheLowerGateStaysOpen) {
  Boot([] {
    engine::PlayerPrefs::SetInt("IsNextLeagueOpenRookie", 1);
    engine::PlayerPrefs::SetInt("CurrentUiLevelRookie", 6);
    engine::PlayerPrefs::SetInt("CurrentLevelRookie", 2);
  });
  // Called directly rather than by a press, so no frame has run yet when the call returns. The 75
  // frames that follow outlast the button lock.
  leagues().LoadNextLeague();
  Seconds(2.5);
  tl::LevelPanelSwitcher& levels = Get<tl::LevelPanelSwitcher>();
  // Silver has no saved keys here and starts at UI level 1 and level 0, untouched by Rookie's 6
  // and 2.
  EXPECT_EQ(levels.currentUiLevelConcreteLeague(), 1);
  EXPECT_EQ(levels.currentLevel(), 0);

  leagues().LoadPreviousLeague();
  EXPECT_EQ(previousInterstitials, 1);
  Seconds(2.5);
  EXPECT_EQ(leagues().GetCurrentLeagueName(), "Rookie");
  EXPECT_EQ(levels.currentUiLevelConcreteLeague(), 6);
  EXPECT_EQ(levels.currentLevel(), 2);
  EXPECT_EQ(DriftCarTorque(), 300);
  EXPECT_FALSE(Shown("reachLevelImage")) << "Rookie's gate was won for good";
}

TEST_F(LeagueChangeTest, TheEndsOfTheListKeepTheIndexInRange) {
  Boot([] {
    // Index 4 is the last of five leagues. With all five gates open, the end of the list is what
    // stops the next change, not a closed gate.
    engine::PlayerPrefs::SetInt("CurrentLeague", 4);
    for (const char* league : {"Rookie", "Silver", "Gold", "Platinum", "Diamond"})
      engine::PlayerPrefs::SetInt(std::string("IsNextLeagueOpen") + league, 1);
  });
  EXPECT_FALSE(Shown("nextLeague"));
  EXPECT_EQ(TextOf("nextLeagueText"), "");
  EXPECT_EQ(Component<engine::ui::Text>("nextLeagueText").color(), glm::vec4(1));
  EXPECT_EQ(Component<engine::ui::Image>("nextLeagueImage").color(), glm::vec4(1));
  leagues().LoadNextLeague();
  EXPECT_EQ(leagues().currentLeagueValue(), 4);
  EXPECT_EQ(nextInterstitials, 0);

  // Walks 4, 3, 2, 1, 0, letting each change finish before the next begins. The extra call after
  // the loop must neither go below 0 nor request a fifth interstitial.
  for (int step = 0; step < 4; ++step) {
    leagues().LoadPreviousLeague();
    Seconds(2.5);
  }
  EXPECT_EQ(leagues().currentLeagueValue(), 0);
  leagues().LoadPreviousLeague();
  EXPECT_EQ(leagues().currentLeagueValue(), 0);
  EXPECT_EQ(previousInterstitials, 4);
}

TEST_F(LeagueChangeTest, ARaceStartedDuringAChangeKeepsTheStripsLightingAndTheNewLeaguesCars) {
  BootWithRookieGateWon();
  Press("tapToStart");
  leagues().LoadNextLeague();
  // The direct call took no step of its own, so this is step 4: past the UI's return at 3 and
  // short of the arena load at 15.
  Frames(4);  // the race button is back, the arena not yet loaded
  Get<tl::UiController>().StartDragButton();
  // 45 more frames carry the change past its load while the race is on.
  Seconds(1.5);
  const tl::League& silver = leagues().currentLeague();
  // The test does not fix which strip the race uses, so the fog may match any one of Silver's.
  bool onAStrip = false;
  for (const tl::DragEnvironment* strip : silver.allDragEnvironments) {
    onAStrip = onAStrip || FogColor() == strip->renderState.fogColor;
  }
  EXPECT_TRUE(onAStrip) << "the arena that loaded mid-race left the strip's lighting alone";
  EXPECT_EQ(Get<tl::DragRaceController>().GetCurrentCarModel()->carInfo->carStats->maxTorque, 360);
  EXPECT_EQ(Get<tl::DragRaceController>().GetCurrentAiTorque(), 400);

  // Back in drift, the lighting held off during the race has to be Silver's arena, not the strip's
  // or Rookie's.
  Get<tl::UiController>().StartDriftButton(false);
  Frames(1);
  EXPECT_EQ(FogColor(), silver.driftEnvironment->renderState.fogColor);
}

TEST_F(LeagueChangeTest, ALeagueNameUsedTwiceStopsTheGameNamingTheFile) {
  // EditLeague changes rookie.json in a copy of the content and points contentDir at it, so the
  // name now clashes with the one in gold.json.
  EditLeague([](nlohmann::json& league) { league["nameLeague"] = "Gold"; });
  testing_support::WriteScript(dir / "run.txt", {R"({"frames": 5})"});
  // A separate process is used because the exit code and error output are what is checked; the
  // five-frame script would otherwise let the run end normally.
  const auto run = testing_support::RunGame("--script \"" + (dir / "run.txt").string() +
                                                "\" --data-dir \"" + (dir / "data").string() +
                                                "\" --content \"" + contentDir.string() + "\"",
                                            dir.path());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("leagues/gold.json"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("\"Gold\" is taken by leagues/rookie.json"), std::string::npos)
      << run.errors;
}

}  // namespace
