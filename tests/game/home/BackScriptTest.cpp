// Back (Escape, a pad's B, a phone's back key) played through the game binary: it never costs a
// player progress. In a race it does nothing; on the end screen it takes the reward that needs
// no advertisement; over a tutorial window or hint it is the tap that closes it; on the home
// screen with nothing open it quits with the store saved.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "home/TutorialFlags.h"
#include "support/GameProcess.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

class BackScript : public testing::Test {
 protected:
  // Plays `steps` on the save in `name`.data; every dump by its label.
  std::map<std::string, json> Play(const std::vector<std::string>& steps, const std::string& name,
                                   int* dumps = nullptr) {
    testing_support::WriteScript(dir / (name + ".jsonl"), steps);
    const auto dump = dir / (name + ".dump");
    const auto run = testing_support::RunGame(
        "--seed 1 --script \"" + (dir / (name + ".jsonl")).string() + "\" --dump \"" +
            dump.string() + "\" --data-dir \"" + (dir / (name + ".data")).string() + "\"",
        dir.path());
    EXPECT_EQ(run.exitCode, 0) << name << ": " << run.errors;
    std::map<std::string, json> at;
    const auto all = testing_support::ReadDump(dump);
    for (const json& d : all) at[d["label"]] = d;
    if (dumps) *dumps = static_cast<int>(all.size());
    return at;
  }

  static std::vector<std::string> Lines(const std::string& script) {
    std::ifstream in(std::string(TORQUE_SOURCE_DIR "/tests/game/scripts/") + script);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) lines.push_back(line);
    }
    return lines;
  }

  testing_support::TempDir dir;
};

// The won race of drag_race.jsonl played twice, once as written and once with back pressed while
// the race waits for the first tap, during the countdown, while racing and on the end screen in
// place of "No thanks": the second run goes on after every press and ends with the same money
// and level as the first.
TEST_F(BackScript, InARaceBackDoesNothingAndOnTheEndScreenItTakesThePlainReward) {
  testing_support::SaveFinishedTutorial(dir / "plain.data");
  testing_support::SaveFinishedTutorial(dir / "back.data");
  const std::vector<std::string> plain = Lines("drag_race.jsonl");
  std::vector<std::string> withBack;
  const std::map<std::string, std::string> after = {
      {R"({"until": "game.drag.state == \"waitingForTap\"", "timeout": 2})", "waiting"},
      {R"({"until": "game.drag.countdown == \"3\"", "timeout": 1})", "countdown"},
      {R"({"until": "game.drag.state == \"racing\"", "timeout": 2})", "racing"}};
  for (const std::string& line : plain) {
    if (line == R"({"press": "noThanksButton"})") {
      withBack.push_back(R"({"back": true})");
      continue;
    }
    withBack.push_back(line);
    if (const auto at = after.find(line); at != after.end()) {
      withBack.push_back(R"({"back": true})");
      withBack.push_back(R"({"dump": "back.)" + at->second + R"("})");
    }
  }
  withBack.push_back(R"({"back": true})");
  withBack.push_back(R"({"dump": "after quitting"})");
  ASSERT_EQ(withBack.size(), plain.size() + 2 * after.size() + 2);

  const auto written = Play(plain, "plain");
  int dumps = 0;
  const auto backed = Play(withBack, "back", &dumps);
  for (const char* state : {"waiting", "countdown", "racing"}) {
    SCOPED_TRACE(state);
    const json& dump = backed.at(std::string("back.") + state);
    EXPECT_NE(dump["game"]["drag"]["state"], "idle") << "still in the race";
    EXPECT_FALSE(dump["ui"]["tapToStart"]["active"].get<bool>());
  }
  EXPECT_EQ(backed.at("back.waiting")["game"]["drag"]["state"], "waitingForTap");
  EXPECT_EQ(backed.at("back.racing")["game"]["drag"]["state"], "racing");
  const json& drift = backed.at("drift")["game"];
  EXPECT_EQ(drift["drag"]["state"], "idle") << "back on the end screen returned to drift mode";
  EXPECT_FLOAT_EQ(drift["money"]["real"].get<float>(),
                  written.at("drift")["game"]["money"]["real"].get<float>())
      << "the plain win reward, paid once";
  EXPECT_EQ(drift["level"], written.at("drift")["game"]["level"]);
  EXPECT_FALSE(backed.contains("after quitting")) << "back on the home screen quits";
  EXPECT_EQ(dumps, static_cast<int>(written.size() + after.size()));

  // The quit saved the reward.
  const auto reopened = Play({R"({"frames": 1})", R"({"dump": "reopened"})"}, "back");
  EXPECT_FLOAT_EQ(reopened.at("reopened")["game"]["money"]["real"].get<float>(),
                  drift["money"]["real"].get<float>());
}

// The won race of drag_race.jsonl with the roulette's advertisement opened on the end screen:
// back skips the advertisement, as its skip button does, and the end screen waits with both
// choices; the next back takes the plain reward.
TEST_F(BackScript, OverAnOpenAdvertisementBackClosesItAndPaysNothing) {
  testing_support::SaveFinishedTutorial(dir / "ad.data");
  std::vector<std::string> steps;
  for (const std::string& line : Lines("drag_race.jsonl")) {
    if (line == R"({"press": "noThanksButton"})") break;
    steps.push_back(line);
  }
  for (const char* step : {R"({"dump": "won"})", R"({"press": "rewardButton"})",
                           R"({"until": "adOverlay", "timeout": 5})", R"({"back": true})",
                           R"({"frames": 2})", R"({"dump": "skipped"})", R"({"back": true})",
                           R"({"seconds": 1.5})", R"({"dump": "paid"})"}) {
    steps.push_back(step);
  }
  const auto at = Play(steps, "ad");
  ASSERT_TRUE(at.contains("paid"));
  const json& won = at.at("won");
  const json& skipped = at.at("skipped");
  EXPECT_FALSE(skipped["ui"]["adOverlay"]["active"].get<bool>());
  EXPECT_TRUE(skipped["ui"]["winScreen"]["active"].get<bool>());
  EXPECT_TRUE(skipped["ui"]["noThanksButton"]["interactable"].get<bool>());
  EXPECT_FLOAT_EQ(skipped["game"]["money"]["real"].get<float>(),
                  won["game"]["money"]["real"].get<float>());
  EXPECT_FLOAT_EQ(at.at("paid")["game"]["money"]["real"].get<float>(),
                  won["game"]["money"]["real"].get<float>() +
                      won["game"]["league"]["rewardForWin"].get<float>());
}

// A race lost without a shift: back on the end screen pays the consolation reward, as its only
// button does.
TEST_F(BackScript, OnTheLossScreenBackTakesTheConsolationReward) {
  testing_support::SaveFinishedTutorial(dir / "lost.data");
  const auto at =
      Play({R"({"frames": 10})", R"({"press": "tapToStart"})", R"({"seconds": 1.5})",
            R"({"dump": "home"})", R"({"press": "dragButton"})",
            R"({"until": "game.drag.state == \"waitingForTap\"", "timeout": 2})",
            R"({"seconds": 1.5})", R"({"down": [540, 900]})", R"({"frames": 1})", R"({"up": true})",
            R"({"until": "loseScreen", "timeout": 60})", R"({"dump": "lost"})", R"({"back": true})",
            R"({"seconds": 1.5})", R"({"dump": "paid"})", R"({"back": true})",
            R"({"seconds": 1.5})", R"({"dump": "twice"})"},
           "lost");
  ASSERT_TRUE(at.contains("paid"));
  const float before = at.at("lost")["game"]["money"]["real"].get<float>();
  EXPECT_FLOAT_EQ(at.at("paid")["game"]["money"]["real"].get<float>(),
                  before + at.at("lost")["game"]["league"]["rewardForLose"].get<float>());
  EXPECT_EQ(at.at("paid")["game"]["drag"]["state"], "idle");
  EXPECT_FALSE(at.contains("twice")) << "the second back is on the home screen: it quits";
}

// A new player's first race: back closes the first-start hint as a tap on it would, and the race
// waits for its first tap as before.
TEST_F(BackScript, OverATutorialHintBackIsTheTapThatClosesIt) {
  const auto at = Play({R"({"frames": 10})", R"({"press": "tapToStart"})", R"({"seconds": 1.5})",
                        R"({"press": "dragButton"})",
                        R"({"until": "game.drag.state == \"waitingForTap\"", "timeout": 2})",
                        R"({"dump": "hint"})", R"({"back": true})", R"({"dump": "closed"})"},
                       "hint");
  ASSERT_TRUE(at.contains("closed"));
  EXPECT_EQ(at.at("hint")["game"]["tutorial"]["window"], "EnableWindowBeforeFirstStart");
  EXPECT_FALSE(at.at("closed")["ui"]["firstDragTutorial"]["active"].get<bool>());
  EXPECT_NE(at.at("closed")["game"]["tutorial"]["window"], "EnableWindowBeforeFirstStart");
  EXPECT_EQ(at.at("closed")["game"]["drag"]["state"], "waitingForTap");
}

// The league change's chain of three presenter windows: a back pressed as a window opens is
// ignored with the taps (the window stays, the game goes on); once it has been up half a second
// back closes it and the next window of the chain opens.
TEST_F(BackScript, OverAPresenterWindowBackClosesItOnceItCanBeRead) {
  std::map<std::string, int> save = testing_support::FinishedTutorial();
  for (const char* flag :
       {tl::TutorialFlags::AfterChangeLeague1, tl::TutorialFlags::AfterChangeLeague2,
        tl::TutorialFlags::AfterChangeLeague3}) {
    save.erase(flag);
  }
  save["IsNextLeagueOpenRookie"] = 1;
  testing_support::SaveInts(dir / "chain.data", save);
  const auto at = Play({R"({"frames": 10})", R"({"press": "tapToStart"})", R"({"seconds": 2})",
                        R"({"press": "nextLeague"})", R"({"until": "dialogWindow", "timeout": 5})",
                        R"({"back": true})", R"({"dump": "at once"})", R"({"seconds": 0.5})",
                        R"({"back": true})", R"({"dump": "read"})"},
                       "chain");
  ASSERT_TRUE(at.contains("read"));
  EXPECT_EQ(at.at("at once")["game"]["tutorial"]["window"], "EnableWindowAfterChangeLeague1");
  EXPECT_EQ(at.at("read")["game"]["tutorial"]["window"], "EnableWindowAfterChangeLeague2");
}

}  // namespace
