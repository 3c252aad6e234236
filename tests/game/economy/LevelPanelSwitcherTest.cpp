/*
 * Checks the row of five level panels: their numbers, pictures and completion ticks, and the
 * counters behind them. The league-local level decides which set of five is shown, and the
 * opponent index picks the car to race. BootAt starts the game with both already saved, and
 * NextLevel moves them on as a win does. Winning the fifth level also opens the gate to the next
 * league.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "economy/LeagueControlService.h"
#include "economy/LevelPanelSwitcher.h"
#include "engine/ContentError.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/RaceGame.h"

namespace {

// The rookie league's four level-panel pictures.
constexpr const char* kOrdinary = "level_panel";
constexpr const char* kMarked = "level_panel_marked";
constexpr const char* kGate = "level_panel_gate";
// Replaces the ordinary gate picture once the gate itself is the coming race.
constexpr const char* kGateNow = "level_panel_gate_current";

class LevelPanelSwitcherTest : public race_test::RaceGame {
 protected:
  // Starts the game with the league-local level and opponent index already saved.
  void BootAt(int localLevel, int opponent) {
    Boot([=] {
      engine::PlayerPrefs::SetInt("CurrentUiLevelRookie", localLevel);
      engine::PlayerPrefs::SetInt("CurrentLevelRookie", opponent);
    });
  }
  tl::LevelPanelSwitcher& levels() { return Get<tl::LevelPanelSwitcher>(); }

  std::array<std::string, 5> Labels() {
    std::array<std::string, 5> labels;
    for (int i = 0; i < 5; ++i) labels[i] = levels().allLevelsText[i]->text();
    return labels;
  }
  std::array<std::string, 5> Pictures() {
    std::array<std::string, 5> pictures;
    for (int i = 0; i < 5; ++i) pictures[i] = levels().allLevelsImages[i]->sprite();
    return pictures;
  }
  std::array<bool, 5> Ticks() {
    std::array<bool, 5> ticks;
    for (int i = 0; i < 5; ++i) ticks[i] = levels().allLevelsCompleteImages[i]->activeSelf();
    return ticks;
  }
};

TEST_F(LevelPanelSwitcherTest, AFreshPlayerSeesLevelsOneToFourAndTheGateWithNoTicks) {
  Boot();
  // The fifth panel is the gate in the first set and carries no number. In the next set it is a
  // plain level and reads "10".
  EXPECT_EQ(Labels(), (std::array<std::string, 5>{"1", "2", "3", "4", ""}));
  EXPECT_EQ(Pictures(),
            (std::array<std::string, 5>{kOrdinary, kOrdinary, kOrdinary, kOrdinary, kGate}));
  // An array initialised with empty braces holds five false values, so no panel may be ticked.
  EXPECT_EQ(Ticks(), (std::array<bool, 5>{}));
  EXPECT_EQ(levels().currentLevel(), 0);
  EXPECT_EQ(levels().currentUiLevel(), 1);
  EXPECT_EQ(levels().currentGroup(), 0);
}

TEST_F(LevelPanelSwitcherTest, FourWinsInTickTheSetAndTheGateIsTheComingRace) {
  BootAt(5, 4);
  EXPECT_EQ(Labels(), (std::array<std::string, 5>{"1", "2", "3", "4", ""}));
  EXPECT_EQ(Pictures(),
            (std::array<std::string, 5>{kMarked, kOrdinary, kOrdinary, kOrdinary, kGateNow}));
  EXPECT_EQ(Ticks(), (std::array<bool, 5>{true, true, true, true, false}));
  EXPECT_FALSE(levels().IsNextLeagueOpen());
}

TEST_F(LevelPanelSwitcherTest, WinningTheGateOpensTheLeagueBeforeTheCountersMoveOnToTheNextSet) {
  BootAt(5, 4);
  // The level just won, 5, has to be compared with the gate before it becomes 6. Compared
  // afterwards, the gate's own win would be missed.
  levels().NextLevel();
  EXPECT_EQ(levels().isNextLeagueOpen(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsNextLeagueOpenRookie", 0), 1);
  // A new set begins: the group goes from 0 to 1, the numbers run from 6 to 10, and the ticks of
  // the finished set are gone.
  EXPECT_EQ(Labels(), (std::array<std::string, 5>{"6", "7", "8", "9", "10"}));
  EXPECT_EQ(Pictures(),
            (std::array<std::string, 5>{kOrdinary, kOrdinary, kOrdinary, kOrdinary, kMarked}));
  EXPECT_EQ(Ticks(), (std::array<bool, 5>{}));
  EXPECT_EQ(levels().currentGroup(), 1);
  // Five opponents: the fifth win wraps the index back to the first one.
  EXPECT_EQ(levels().currentLevel(), 0);
  levels().NextLevel();
  EXPECT_EQ(levels().isNextLeagueOpen(), 1) << "the gate stays open for good";
  EXPECT_EQ(levels().currentLevel(), 1);
  EXPECT_EQ(levels().currentUiLevelConcreteLeague(), 7);
}

TEST_F(LevelPanelSwitcherTest, TheOpponentIndexCyclesWhileBothLevelNumbersKeepRising) {
  Boot();
  tl::LeagueControlService& league = Get<tl::LeagueControlService>();
  std::vector<int> opponents;
  for (int win = 0; win < 7; ++win) {
    // Noted before NextLevel, so the list holds the opponent of each race and not the one after
    // it.
    opponents.push_back(levels().currentLevel());
    EXPECT_EQ(league.GetCurrentDragEnemy(),
              league.currentLeague().enemyCarModels[levels().currentLevel()]);
    levels().NextLevel();
  }
  // Index 4 is the last of five opponents, so the sixth race meets number 0 again. The levels do
  // not wrap: seven wins from level 1 give 8.
  EXPECT_EQ(opponents, (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
  EXPECT_EQ(levels().currentUiLevelConcreteLeague(), 8);
  // Equal to the league's own number because no other league has been played.
  EXPECT_EQ(levels().currentUiLevel(), 8);
}

// Level 0 is never won, so its gate would never open: the league is refused at start.
TEST_F(LevelPanelSwitcherTest, AGateAtLevelZeroIsAContentError) {
  EditLeague([](nlohmann::json& league) { league["levelToUpLeague"] = 0; });
  EXPECT_THROW(Boot(), engine::ContentError);
}

}  // namespace
