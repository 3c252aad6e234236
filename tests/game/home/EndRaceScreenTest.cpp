/*
 * Opens the end-of-race screen directly with chosen times, without driving a race, and checks what
 * it shows, what it pays and which level counters move. One fixture runs the game at its usual
 * frame rate, with a log listener counting the interstitials that follow a payout. The other
 * advances in steps of 0.01 s, so the roulette's pointer can be followed degree by degree. The
 * sign of the third value passed to the screen decides the outcome: zero or more is a win, less is
 * a loss.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "economy/LevelPanelSwitcher.h"
#include "economy/Money.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/RaceGame.h"
#include "home/EndRaceScreen.h"
#include "home/Roulette.h"
#include "home/UiController.h"
#include "toolkit/core/ToluGamesLoger.h"

namespace {

class EndRaceScreenTest : public race_test::RaceGame {
 protected:
  // The tests boot the game themselves after this, so the configuration file is already in the
  // data directory when the game starts.
  void SetUp() override {
    // Interstitials on every request, so the one after a payout can be seen to go out.
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "remote_config.json")
        << R"({"inters_cd": 0, "inters_cd_rv": 0, "inters_uselvls": 1, "inters_level": 0})";
    tl::ToluGamesLoger::SetListener([this](tl::ToluGamesLoger::Channel, const std::string& line) {
      if (line == "Show Interstitial with placement id = return_to_menu") ++returnInterstitials;
    });
  }
  // The listener is static and captures the fixture, so it has to be cleared before the fixture is
  // destroyed.
  void TearDown() override { tl::ToluGamesLoger::SetListener({}); }

  std::string TextOf(const std::string& name) { return Component<engine::ui::Text>(name).text(); }
  float Money() { return tl::Money::Instance->realAmount(); }
  tl::LevelPanelSwitcher& levels() { return Get<tl::LevelPanelSwitcher>(); }
  bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }

  int returnInterstitials = 0;
};

TEST_F(EndRaceScreenTest, AWinCountsTheLevelShowsTheTimesAndPaysThePlainRewardWithoutTheAd) {
  Boot();
  Seconds(2);
  const float before = Money();
  // Player's time, opponent's time, and the player's lead: 10.5 - 10.25 = 0.25.
  Get<tl::UiController>().ShowEndRaceScreen(10.25f, 10.5f, 0.25f);
  EXPECT_TRUE(Shown("winScreen"));
  EXPECT_EQ(TextOf("youTimeTextWin"), "10.2500 s");
  EXPECT_EQ(TextOf("opponentTimeTextWin"), "10.5000 s");
  EXPECT_EQ(TextOf("differenceTextWin"), "+ 0.2500");
  EXPECT_EQ(levels().currentUiLevelConcreteLeague(), 2);
  EXPECT_EQ(levels().currentUiLevel(), 2);
  // One of the five levels to the gate is won.
  EXPECT_EQ(TextOf("levelsCompleteText"), "1 / 5");
  EXPECT_FLOAT_EQ(Component<engine::ui::Image>("nextCarImageOpen").fillAmount(), 0.2f);
  EXPECT_EQ(Component<engine::ui::Image>("cupImageOfNextLeague").sprite(), "cup_silver");
  EXPECT_TRUE(Shown("nextCarPanel"));

  Press("noThanksButton");
  EXPECT_FLOAT_EQ(Money(), before + 120);
  EXPECT_FALSE(Object("EndRaceScreen").activeSelf());
  EXPECT_FALSE(Shown("winScreen"));
  // The two checks stand on either side of 30 frames: nothing has gone out after 26, one
  // interstitial has after 32, with the frames of the press itself on top.
  Frames(26);
  EXPECT_EQ(returnInterstitials, 0);
  Frames(6);
  EXPECT_EQ(returnInterstitials, 1) << "one second of real time after the payout";
}

TEST_F(EndRaceScreenTest, TheAdPaysTheRouletteValueAtTheMomentItCompletesAndOnlyThen) {
  Boot();
  Seconds(2);
  const float before = Money();
  Get<tl::UiController>().ShowEndRaceScreen(10, 11, 1);
  tl::Roulette& roulette = Get<tl::Roulette>();
  Press("rewardButton");
  // The test advertisement pays once watched to its end.
  int frames = 0;
  float shownWhenPaid = 0;
  // Keeps the roulette value from just before each frame, since the payment falls somewhere inside
  // the frame that ends the loop.
  while (Money() == before && frames++ < 30 * 30) {
    shownWhenPaid = roulette.multipliedValue();
    Frames(1);
  }
  ASSERT_GT(Money(), before) << "the rewarded advertisement never paid";
  const float paid = Money() - before;
  // The roulette may move before or after the payment within that frame, so the value from either
  // side of it is accepted.
  EXPECT_TRUE(paid == shownWhenPaid || paid == roulette.multipliedValue()) << paid;
  EXPECT_EQ(static_cast<int>(paid) % 120, 0);
  // The lowest multiplier is 2, so the smallest payment is 2 * 120 = 240, above the plain 120.
  EXPECT_GE(paid, 240);
  EXPECT_FALSE(Object("EndRaceScreen").activeSelf());
}

TEST_F(EndRaceScreenTest, AnAdThatCompletesAfterThePlainRewardWasTakenPaysNothingMore) {
  Boot();
  Seconds(2);
  const float before = Money();
  Get<tl::UiController>().ShowEndRaceScreen(10, 11, 1);
  Press("rewardButton");
  // The plain reward is taken while the advertisement still runs.
  Get<tl::EndRaceScreen>().Win(false);
  EXPECT_FLOAT_EQ(Money(), before + 120);
  // As long as the other test waits for an advertisement to pay, so this one has had time to
  // complete.
  Seconds(30);
  EXPECT_FLOAT_EQ(Money(), before + 120);
}

TEST_F(EndRaceScreenTest, ALossPaysTheConsolationAndLeavesEveryCounterAlone) {
  Boot();
  Seconds(2);
  const float before = Money();
  Get<tl::UiController>().ShowEndRaceScreen(11.5f, 10.25f, -1.25f);
  EXPECT_TRUE(Shown("loseScreen"));
  EXPECT_FALSE(Shown("winScreen"));
  EXPECT_EQ(TextOf("differenceTextLose"), "- 1.2500");
  EXPECT_EQ(TextOf("youTimeTextLose"), "11.5000 s");
  EXPECT_EQ(TextOf("opponentTimeTextLose"), "10.2500 s");
  EXPECT_EQ(TextOf("rewardText"), "40");
  Press("loseRewardButton");
  EXPECT_FLOAT_EQ(Money(), before + 40);
  // The values of a fresh save: the shown levels count from 1, the internal level from 0.
  EXPECT_EQ(levels().currentUiLevelConcreteLeague(), 1);
  EXPECT_EQ(levels().currentLevel(), 0);
  EXPECT_EQ(levels().currentUiLevel(), 1);
  Seconds(1.2);
  EXPECT_EQ(returnInterstitials, 1);
}

// The save stands on the fifth and last level before the gate, shown as 5 and stored as 4. A dead
// heat, with a difference of 0, is enough to win it.
TEST_F(EndRaceScreenTest, WinningTheGateOpensTheNextLeagueAndHidesTheProgress) {
  Boot([] {
    engine::PlayerPrefs::SetInt("CurrentUiLevelRookie", 5);
    engine::PlayerPrefs::SetInt("CurrentLevelRookie", 4);
  });
  Get<tl::UiController>().ShowEndRaceScreen(10, 10, 0);
  EXPECT_EQ(levels().isNextLeagueOpen(), 1);
  EXPECT_FALSE(Shown("nextCarPanel"));
  EXPECT_FALSE(Shown("levelsCompleteText"));
  EXPECT_EQ(TextOf("differenceTextWin"), "+ 0.0000");
}

class RouletteTest : public race_test::RaceGame {
 protected:
  void SetUp() override {
    Boot();
    // Frames of 0.01 s sweep the pointer exactly one degree each, from the first step on.
    Step();
    Get<tl::UiController>().ShowEndRaceScreen(10, 11, 1);
  }
  void Step() { game->Frame(0.01); }
  std::string TextOf(const std::string& name) { return Component<engine::ui::Text>(name).text(); }
};

TEST_F(RouletteTest, TheFirstFrameShowsDoubleTheWinReward) {
  EXPECT_EQ(TextOf("baseValue"), "120");
  EXPECT_EQ(TextOf("adRewardValue"), "240");
  EXPECT_EQ(TextOf("adRewardIndex"), "CLAIM X2");
}

// The edges lie at 140, 82 and 27 degrees. On an edge the multiplier depends on the direction: at
// 140 it is still 2 on the way down and still 3 on the way up, and it changes one degree further
// on.
TEST_F(RouletteTest, FourSectorsDownAndBackAndAPointerOnAnEdgeKeepsThePreviousMultiplier) {
  tl::Roulette& roulette = Get<tl::Roulette>();
  // The first step has put the pointer at 164 degrees; each step moves it one degree, down to
  // 0, then back up.
  std::map<int, int> down, up;
  int angle = 164;
  bool lowering = true;
  (lowering ? down : up)[angle] = roulette.multiplier();
  // 164 steps down to 0 and 164 back up to the start.
  for (int i = 0; i < 164 + 164; ++i) {
    Step();
    angle += lowering ? -1 : 1;
    (lowering ? down : up)[angle] = roulette.multiplier();
    // Turned only after the reading is stored, so 0 degrees belongs to the way down.
    if (angle == 0) lowering = false;
  }
  const std::map<int, int> expectedDown = {{164, 2}, {141, 2}, {140, 2}, {139, 3}, {83, 3}, {82, 3},
                                           {81, 4},  {28, 4},  {27, 4},  {26, 5},  {1, 5},  {0, 5}};
  // An angle that was never visited reads as 0 from the map, which is no multiplier, so a gap in
  // the sweep fails too.
  for (const auto& [at, multiplier] : expectedDown)
    EXPECT_EQ(down[at], multiplier) << "down at " << at;
  const std::map<int, int> expectedUp = {{1, 5},  {27, 5},  {28, 4},  {82, 4},
                                         {83, 3}, {140, 3}, {141, 2}, {164, 2}};
  for (const auto& [at, multiplier] : expectedUp) EXPECT_EQ(up[at], multiplier) << "up at " << at;
}

TEST_F(RouletteTest, TheLabelsShowTheMultiplierOfThePreviousStep) {
  tl::Roulette& roulette = Get<tl::Roulette>();
  // From 164 degrees, 200 steps reach 0 and climb back to 36, passing all three edges downwards
  // and the one at 27 again upwards, so the lag is seen across changes of multiplier.
  for (int i = 0; i < 200; ++i) {
    // Read before the step: on the frame where the multiplier goes from 2 to 3, the labels and the
    // payable value still say X2 and 240.
    const int before = roulette.multiplier();
    Step();
    EXPECT_EQ(TextOf("adRewardIndex"), "CLAIM X" + std::to_string(before));
    EXPECT_EQ(TextOf("adRewardValue"), std::to_string(120 * before));
    EXPECT_FLOAT_EQ(roulette.multipliedValue(), 120.0f * before);
  }
}

}  // namespace

// Every button that plays an advertisement carries the same video mark: CLAIM on the win screen
// and the three boost buttons (the upgrade cards show it on their "FREE" badge).
TEST_F(EndRaceScreenTest, EveryButtonThatPlaysAnAdvertisementShowsTheVideoMark) {
  Boot();
  // The boost buttons belong to the home screen after the tap, so they are checked before the win
  // screen is opened.
  Press("tapToStart");
  Seconds(2);
  for (const char* button : {"maxSpeedButton", "maxTireButton", "x2IncomeButton"}) {
    const std::string mark = std::string(button) + "AdMark";
    EXPECT_TRUE(Shown(mark)) << button;
    EXPECT_EQ(Component<engine::ui::Image>(mark).sprite(), "ad_video") << button;
  }
  Get<tl::UiController>().ShowEndRaceScreen(10.25f, 10.5f, 0.25f);
  EXPECT_TRUE(Shown("rewardButtonAdMark"));
  EXPECT_EQ(Component<engine::ui::Image>("rewardButtonAdMark").sprite(), "ad_video");
}
