#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// The whole race through the game binary: the race button, revving into the green zone, the
// start, a shift in the green zone in every gear, nitro, the finish, the plain reward and drift
// mode again.
TEST(DragRaceScript, ARaceWonWithGoodShiftsPaysTheRewardAndCountsTheLevel) {
  testing_support::TempDir dir;
  const std::string script = TORQUE_SOURCE_DIR "/tests/game/scripts/drag_race.jsonl";
  testing_support::SaveFinishedTutorial(dir / "data");
  const auto run = testing_support::RunGame("--script \"" + script + "\" --dump \"" +
                                                (dir / "dump.jsonl").string() + "\" --data-dir \"" +
                                                (dir / "data").string() + "\" --seed 1",
                                            dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::map<std::string, json> at;
  for (const json& dump : testing_support::ReadDump(dir / "dump.jsonl"))
    at[dump["label"]] = dump["game"];

  EXPECT_GE(at["revving"]["drag"]["player"]["rpm"].get<float>(), 6900);
  EXPECT_EQ(at["revving"]["drag"]["state"], "countdown");
  // Released at "Go!", the engine falls into the green zone by the start: the start boost.
  EXPECT_EQ(at["start"]["drag"]["state"], "racing");
  EXPECT_FLOAT_EQ(at["start"]["drag"]["player"]["greenZoneBoost"].get<float>(), 1.1f);
  for (int shift = 1; shift <= 5; ++shift) {
    const json& player = at["shift" + std::to_string(shift)]["drag"]["player"];
    EXPECT_EQ(player["gear"], shift + 1) << shift;
    EXPECT_FLOAT_EQ(player["greenZoneBoost"].get<float>(), 1.1f)
        << "shift " << shift << " in green";
  }
  EXPECT_FLOAT_EQ(at["nitro"]["drag"]["player"]["nitroBoost"].get<float>(), 1.2f);
  EXPECT_EQ(at["nitro"]["nitro"].get<int>(), at["start"]["nitro"].get<int>() - 1);

  const json& result = at["result"];
  const float playerTime = result["drag"]["playerTime"];
  const float aiTime = result["drag"]["aiTime"];
  EXPECT_GT(playerTime, 5);
  EXPECT_LE(playerTime, aiTime) << "the good race is won";
  EXPECT_EQ(result["level"]["local"], 2);
  EXPECT_EQ(result["level"]["global"], 2);
  EXPECT_EQ(result["level"]["opponent"], 1);
  EXPECT_EQ(result["roulette"]["multiplier"].get<int>() >= 2, true);
  EXPECT_FLOAT_EQ(result["money"]["real"].get<float>(), at["home"]["money"]["real"].get<float>());

  const json& drift = at["drift"];
  EXPECT_FLOAT_EQ(drift["money"]["real"].get<float>(),
                  at["home"]["money"]["real"].get<float>() + 120);
  EXPECT_EQ(drift["drag"]["state"], "idle");
  EXPECT_EQ(drift["league"]["name"], "Rookie");

  // The analytics backend saw the level start and its completion, under level 1.
  std::vector<std::string> progression;
  std::ifstream log(dir / "data" / "analytics_events.jsonl");
  for (std::string line; std::getline(log, line);) {
    const json event = json::parse(line);
    if (event["event"] != "progression") continue;
    progression.push_back(event["status"]);
    EXPECT_EQ(event["progression"][1], "1");
    if (event["status"] != "Start") continue;
    // A new player's first race: level 1, cycle 1, index 1, a regular level.
    EXPECT_EQ(event["fields"]["level_number"], 1);
    EXPECT_EQ(event["fields"]["level_cycle_number"], 1);
    EXPECT_EQ(event["fields"]["level_position"], 1);
    EXPECT_EQ(event["fields"]["level_type"], "Regular");
  }
  EXPECT_EQ(progression, (std::vector<std::string>{"Start", "Complete"}));
}

}  // namespace
