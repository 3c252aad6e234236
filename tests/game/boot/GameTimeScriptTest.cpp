#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// Runs the game headless under `steps`, returns every dump. A returning player has finished the
// tutorial, whose hints would otherwise freeze the first race.
std::vector<json> Play(const std::vector<std::string>& steps, bool returningPlayer = false) {
  testing_support::TempDir dir;
  if (returningPlayer) testing_support::SaveFinishedTutorial(dir / "data");
  testing_support::WriteScript(dir / "script.jsonl", steps);
  testing_support::SaveFinishedTutorial(dir / "data");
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

// At 30 frames a second every second of the race is 30 frames: the countdown steps, the start
// after "Go!", the start boost and a shift boost; and each car's speed changes on every frame
// from the start to its finish, but where it has reached its top gear's top speed.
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
      R"({"dump": "run"})",
  };
  // The race loop takes over at 30 frames, low in the first gear's green zone: the first shift
  // comes at once, then one every 20 frames through the gears.
  EveryFrame(steps, 32, "run");
  for (int shift = 0; shift < 6; ++shift) {
    steps.push_back(R"({"down": [540, 900]})");
    steps.push_back(R"({"frames": 1})");
    steps.push_back(shift == 0 ? R"({"dump": "shift"})" : R"({"dump": "run"})");
    steps.push_back(R"({"up": true})");
    EveryFrame(steps, 19, "run");
  }
  EveryFrame(steps, 600, "run");
  const std::vector<json> dumps = Play(steps, true);

  const long long tap = FrameOf(dumps, "tap");
  EXPECT_EQ(FrameOf(dumps, "2") - tap, 30);
  EXPECT_EQ(FrameOf(dumps, "1") - tap, 60);
  EXPECT_EQ(FrameOf(dumps, "Go!") - tap, 90);

  std::vector<json> run;  // every frame from the start signal on
  for (const json& d : dumps) {
    if (d["label"] == "run" || d["label"] == "shift") run.push_back(d);
  }
  ASSERT_EQ(run.front()["game"]["drag"]["state"], "racing");
  const long long start = run.front()["frame"];
  EXPECT_EQ(start - tap, 120);
  ASSERT_EQ(run.back()["game"]["drag"]["state"], "result");

  // A boost in force from the frame it begins, for 30 frames.
  const auto boostedFrom = [&](size_t first) {
    int frames = 0;
    while (first + frames < run.size() &&
           run[first + frames]["game"]["drag"]["player"]["greenZoneBoost"].get<float>() > 1) {
      ++frames;
    }
    return frames;
  };
  EXPECT_EQ(boostedFrom(0), 30) << "released at \"Go!\", the needle falls into green by the start";
  size_t shift = 0;
  while (run[shift]["label"] != "shift") ++shift;
  EXPECT_EQ(boostedFrom(shift), 30);

  for (const char* car : {"player", "ai"}) {
    const json& last = run.back()["game"]["drag"][car];
    const char* time = std::string(car) == "player" ? "playerTime" : "aiTime";
    for (size_t i = 1; i < run.size() && run[i - 1]["game"]["drag"][time] == 0; ++i) {
      const json& now = run[i]["game"]["drag"][car];
      const bool atTopSpeed =
          now["gear"] == last["gear"] && now["speed"].get<float>() >= last["speed"].get<float>();
      if (atTopSpeed) continue;
      EXPECT_NE(now["speed"].get<float>(), run[i - 1]["game"]["drag"][car]["speed"].get<float>())
          << car << " stands still on frame " << run[i]["frame"].get<long long>() - start
          << " after the start";
    }
  }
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
