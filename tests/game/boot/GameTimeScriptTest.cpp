#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// Runs the game headless under `steps`, returns every dump.
std::vector<json> Play(const std::vector<std::string>& steps) {
  testing_support::TempDir dir;
  testing_support::WriteScript(dir / "script.jsonl", steps);
  const auto run =
      testing_support::RunGame("--script \"" + (dir / "script.jsonl").string() + "\" --dump \"" +
                                   (dir / "dump.jsonl").string() + "\" --data-dir \"" +
                                   (dir / "data").string() + "\" --seed 1",
                               dir.path());
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  return testing_support::ReadDump(dir / "dump.jsonl");
}

void EveryFrame(std::vector<std::string>& steps, int frames, const std::string& label) {
  for (int i = 0; i < frames; ++i) {
    steps.push_back(R"({"frames": 1})");
    steps.push_back(R"({"dump": ")" + label + R"("})");
  }
}

long long FrameOf(const std::vector<json>& dumps, const std::string& label) {
  for (const json& d : dumps) {
    if (d["label"] == label) return d["frame"];
  }
  ADD_FAILURE() << "no dump " << label;
  return -1;
}

std::vector<json> Labelled(const std::vector<json>& dumps, const std::string& label) {
  std::vector<json> found;
  for (const json& d : dumps) {
    if (d["label"] == label) found.push_back(d);
  }
  return found;
}

// At 30 frames a second every second of the race is 30 frames: the countdown steps, the start
// after "Go!", the green-zone boost; and both cars' speeds change on every frame of the run.
TEST(GameTimeScript, TheDragRaceKeepsItsSecondsToTheFrame) {
  std::vector<std::string> steps = {
      R"({"frames": 10})",
      R"({"press": "tapToStart"})",
      R"({"seconds": 1.5})",
      R"({"press": "dragButton"})",
      R"({"until": "game.drag.state == \"waitingForTap\"", "timeout": 2})",
      R"({"seconds": 1})",
      R"({"down": [540, 900]})",
      R"({"frames": 1})",
      R"({"dump": "tap"})",
      R"({"until": "game.drag.countdown == \"2\"", "timeout": 2})",
      R"({"dump": "2"})",
      R"({"until": "game.drag.countdown == \"1\"", "timeout": 2})",
      R"({"dump": "1"})",
      R"({"until": "game.drag.countdown == \"Go!\"", "timeout": 2})",
      R"({"dump": "Go!"})",
      R"({"up": true})",
      R"({"until": "game.drag.state == \"racing\"", "timeout": 2})",
      R"({"dump": "start"})",
  };
  // The race loop takes over at 30 frames, low in the first gear's green zone: shift at once.
  EveryFrame(steps, 32, "launch");
  steps.push_back(R"({"down": [540, 900]})");
  steps.push_back(R"({"frames": 1})");
  steps.push_back(R"({"dump": "shift"})");
  steps.push_back(R"({"up": true})");
  EveryFrame(steps, 35, "boost");
  const std::vector<json> dumps = Play(steps);

  const long long tap = FrameOf(dumps, "tap");
  EXPECT_EQ(Labelled(dumps, "tap").at(0)["game"]["drag"]["countdown"], "3");
  EXPECT_EQ(FrameOf(dumps, "2") - tap, 30);
  EXPECT_EQ(FrameOf(dumps, "1") - tap, 60);
  EXPECT_EQ(FrameOf(dumps, "Go!") - tap, 90);
  const long long start = FrameOf(dumps, "start");
  EXPECT_EQ(start - tap, 120);

  // Released at "Go!", the needle falls into the green zone by the start: the start boost lasts
  // the launch second, 30 frames.
  std::vector<json> launch = Labelled(dumps, "launch");
  launch.insert(launch.begin(), Labelled(dumps, "start").at(0));
  int boosted = 0;
  for (size_t i = 0; i < launch.size(); ++i) {
    const json& player = launch[i]["game"]["drag"]["player"];
    if (player["greenZoneBoost"].get<float>() > 1) ++boosted;
    if (i == 0) continue;
    for (const char* car : {"player", "ai"}) {
      EXPECT_NE(launch[i]["game"]["drag"][car]["speed"].get<float>(),
                launch[i - 1]["game"]["drag"][car]["speed"].get<float>())
          << car << " stands still on frame " << launch[i]["frame"].get<long long>() - start
          << " after the start";
    }
  }
  EXPECT_EQ(boosted, 30);

  std::vector<json> boost = Labelled(dumps, "boost");
  boost.insert(boost.begin(), Labelled(dumps, "shift").at(0));
  ASSERT_EQ(boost[0]["game"]["drag"]["player"]["gear"], 2);
  boosted = 0;
  for (const json& d : boost) boosted += d["game"]["drag"]["player"]["greenZoneBoost"] > 1 ? 1 : 0;
  EXPECT_EQ(boosted, 30);
}

// Drifting earns once a second: a sample every 30 frames, however long the drift.
TEST(GameTimeScript, DriftEarningsAreSampledEveryThirtyFrames) {
  std::vector<std::string> steps = {
      R"({"until": "tapToStart", "timeout": 5})",
      R"({"press": "tapToStart"})",
      R"({"down": [540, 800]})",
  };
  EveryFrame(steps, 400, "drift");
  const std::vector<json> dumps = Play(steps);
  std::vector<long long> samples;
  for (const json& d : dumps) {
    const long long sample = d["game"]["earnings"]["lastSampleFrame"];
    if (samples.empty() || samples.back() != sample) samples.push_back(sample);
  }
  ASSERT_GE(samples.size(), 12u);
  for (size_t i = 1; i < samples.size(); ++i) EXPECT_EQ(samples[i] - samples[i - 1], 30) << i;
}

}  // namespace
