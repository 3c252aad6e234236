// The space bar, Enter and a pad's A reach the game as play-area presses: pointer 0 on the game
// world. A whole session played with them must match the same session played by touch, frame for
// frame (the tutorial's tap-anywhere overlay included), and they must never press a button. A back
// press with nothing open quits.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "support/GameProcess.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadDump;
using testing_support::RunGame;
using testing_support::WriteScript;

struct PlayAreaPress : testing::Test {
  testing_support::TempDir dir;

  // Runs `script` on a save of its own, or on the save named `save`.
  std::vector<nlohmann::json> Play(const std::string& script, const std::string& name,
                                   const std::string& save = "", bool finishedTutorial = false) {
    std::ofstream(dir / name) << script;
    const auto data = dir / ((save.empty() ? name : save) + ".data");
    if (finishedTutorial) testing_support::SaveFinishedTutorial(data);
    const auto dump = dir / (name + ".dump");
    const auto run = RunGame("--seed 1 --script \"" + (dir / name).string() + "\" --dump \"" +
                                 dump.string() + "\" --data-dir \"" + data.string() + "\"",
                             dir.path());
    EXPECT_EQ(run.exitCode, 0) << name << ": " << run.errors;
    return ReadDump(dump);
  }
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The touch script with every touch on the play area, and every tap on the tutorial's overlay,
// turned into a key press (a "press" step is down, a frame, up, a frame).
std::string WithKeys(const std::string& touchScript) {
  std::string keys = std::regex_replace(
      touchScript, std::regex(R"(\{"down": \[[0-9]+, [0-9]+\]\})"), R"({"playArea": "down"})");
  keys = std::regex_replace(keys, std::regex(R"(\{"up": true\})"), R"({"playArea": "up"})");
  return std::regex_replace(keys, std::regex(R"(\{"press": "Tutorial"\})"),
                            "{\"playArea\": \"down\"}\n{\"frames\": 1}\n"
                            "{\"playArea\": \"up\"}\n{\"frames\": 1}");
}

TEST_F(PlayAreaPress, ASessionPlayedWithKeysMatchesItPlayedByTouchFrameForFrame) {
  // A returning player's drift and race, and a new player's first race through the tutorial.
  const struct {
    const char* script;
    bool finishedTutorial;
  } sessions[] = {{"drift_home.txt", true}, {"drag_race.jsonl", true}, {"first_race.jsonl", false}};
  for (const auto& [script, finishedTutorial] : sessions) {
    SCOPED_TRACE(script);
    const std::string touch =
        ReadText(std::string(TORQUE_SOURCE_DIR "/tests/game/scripts/") + script);
    const std::string keys = WithKeys(touch);
    ASSERT_NE(keys, touch);
    ASSERT_EQ(keys.find("{\"down\""), std::string::npos) << "every touch became a key";
    const std::string touchName = std::string("touch.") + script;
    const std::string keysName = std::string("keys.") + script;
    const auto touched = Play(touch, touchName, touchName, finishedTutorial);
    const auto keyed = Play(keys, keysName, keysName, finishedTutorial);
    ASSERT_EQ(touched.size(), keyed.size());
    ASSERT_FALSE(touched.empty());
    for (size_t i = 0; i < touched.size(); ++i) {
      SCOPED_TRACE(touched[i]["label"].get<std::string>());
      EXPECT_EQ(keyed[i]["frame"], touched[i]["frame"]);
      EXPECT_EQ(keyed[i]["game"], touched[i]["game"]);
      EXPECT_EQ(keyed[i]["prefs"], touched[i]["prefs"]);
    }
  }
}

TEST_F(PlayAreaPress,
       StartsTheGameNeverPressesAButtonAndBackWithNothingOpenQuitsWithTheStoreSaved) {
  const auto dumps = Play(
      R"({"until": "tapToStart", "timeout": 5}
{"frames": 2}
{"playArea": "down"}
{"frames": 1}
{"playArea": "up"}
{"frames": 1}
{"dump": "keyOnTapToStart"}
{"seconds": 1.5}
{"playArea": "down"}
{"seconds": 3}
{"dump": "drifting"}
{"playArea": "up"}
{"frames": 1}
{"move": [921, 1020]}
{"playArea": "down"}
{"seconds": 1.5}
{"playArea": "up"}
{"frames": 1}
{"dump": "keyOverTheRaceButton"}
{"back": true}
{"dump": "afterBack"}
)",
      "back.txt", "", true);
  ASSERT_EQ(dumps.size(), 3u) << "the run ends at the back press";
  EXPECT_FALSE(dumps[0]["ui"]["tapToStart"]["active"].get<bool>())
      << "tap to start is a tap-anywhere screen: a key taps it";
  EXPECT_EQ(dumps[0]["game"]["drift"]["accelerating"], false) << "that tap only started";
  EXPECT_EQ(dumps[1]["game"]["drift"]["accelerating"], true);
  const double money = dumps[1]["game"]["money"]["real"].get<double>();
  EXPECT_GT(money, dumps[0]["game"]["money"]["real"].get<double>()) << "the held key earned";
  EXPECT_EQ(dumps[2]["game"]["drag"]["state"], "idle") << "a key never presses a button";

  // What the quit saved is what the next start finds.
  const auto reopened = Play(R"({"frames": 1}
{"dump": "reopened"}
)",
                             "reopen.txt", "back.txt");
  ASSERT_EQ(reopened.size(), 1u);
  EXPECT_GE(reopened[0]["game"]["money"]["real"].get<double>(), money);
}

}  // namespace
