// The space bar, Enter and a pad's A reach the game as play-area presses: pointer 0 on the game
// world. A whole session played with them must match the same session played by touch, frame for
// frame, and they must never press a button. A back press with nothing open quits.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadDump;
using testing_support::RunGame;
using testing_support::WriteScript;

struct PlayAreaPress : testing::Test {
  testing_support::TempDir dir;

  // Runs `script` on a save of its own, or on the save named `save`.
  std::vector<nlohmann::json> Play(const std::string& script, const std::string& name,
                                   const std::string& save = "") {
    std::ofstream(dir / name) << script;
    const auto data = dir / ((save.empty() ? name : save) + ".data");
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

// The touch script with every touch on the play area turned into a key press.
std::string WithKeys(const std::string& touchScript) {
  const std::string downs = std::regex_replace(
      touchScript, std::regex(R"(\{"down": \[[0-9]+, [0-9]+\]\})"), R"({"playArea": "down"})");
  return std::regex_replace(downs, std::regex(R"(\{"up": true\})"), R"({"playArea": "up"})");
}

TEST_F(PlayAreaPress, ASessionPlayedWithKeysMatchesItPlayedByTouchFrameForFrame) {
  for (const char* script : {"drift_home.txt", "drag_race.jsonl"}) {
    SCOPED_TRACE(script);
    const std::string touch =
        ReadText(std::string(TORQUE_SOURCE_DIR "/tests/game/scripts/") + script);
    const std::string keys = WithKeys(touch);
    ASSERT_NE(keys, touch);
    ASSERT_EQ(keys.find("{\"down\""), std::string::npos) << "every touch became a key";
    const auto touched = Play(touch, std::string("touch.") + script);
    const auto keyed = Play(keys, std::string("keys.") + script);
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

TEST_F(PlayAreaPress, NeverPressesAButtonAndBackWithNothingOpenQuitsWithTheStoreSaved) {
  const auto dumps = Play(
      R"({"until": "tapToStart", "timeout": 5}
{"frames": 2}
{"playArea": "down"}
{"frames": 2}
{"playArea": "up"}
{"frames": 2}
{"dump": "keyOnTapToStart"}
{"press": "tapToStart"}
{"playArea": "down"}
{"seconds": 3}
{"dump": "drifting"}
{"back": true}
{"dump": "afterBack"}
)",
      "back.txt");
  ASSERT_EQ(dumps.size(), 2u) << "the run ends at the back press";
  EXPECT_TRUE(dumps[0]["ui"]["tapToStart"]["active"].get<bool>()) << "a key is not a tap on it";
  EXPECT_EQ(dumps[1]["game"]["drift"]["accelerating"], true);
  const double money = dumps[1]["game"]["money"]["real"].get<double>();
  EXPECT_GT(money, dumps[0]["game"]["money"]["real"].get<double>()) << "the held key earned";

  // What the quit saved is what the next start finds.
  const auto reopened = Play(R"({"frames": 1}
{"dump": "reopened"}
)",
                             "reopen.txt", "back.txt");
  ASSERT_EQ(reopened.size(), 1u);
  EXPECT_GE(reopened[0]["game"]["money"]["real"].get<double>(), money);
}

}  // namespace
