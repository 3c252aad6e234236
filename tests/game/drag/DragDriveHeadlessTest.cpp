#include <gtest/gtest.h>

#include "support/GameProcess.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadDump;
using testing_support::RunGame;
using testing_support::WriteScript;

// A whole race in the real game, read through the snapshot paths that scripted runs use.
TEST(DragDriveHeadless, SnapshotsFollowBothCarsThroughARace) {
  testing_support::TempDir dir;
  WriteScript(
      dir / "race.txt",
      {R"({"frames": 5})", R"({"press": "tapToStart"})", R"({"seconds": 1})",
       R"({"press": "dragButton"})", R"({"seconds": 1})", R"({"dump": "waiting"})",
       // Holding the finger before the start revs the engine by 100 a frame.
       R"({"down": [540, 1200]})", R"({"frames": 30})", R"({"dump": "revved"})", R"({"up": true})",
       R"({"frames": 1})", R"({"until": "game.drag.player.speed > 1", "timeout": 6})",
       R"({"until": "game.drag.player.rpm >= 5800", "timeout": 5})", R"({"down": [540, 1200]})",
       R"({"frames": 1})", R"({"dump": "shifted"})", R"({"up": true})",
       R"({"until": "game.drag.ai.gear >= 2", "timeout": 10})", R"({"dump": "aiShifted"})"});
  testing_support::SaveFinishedTutorial(dir / "data");
  const auto run = RunGame("--script \"" + (dir / "race.txt").string() + "\" --dump \"" +
                               (dir / "dump.jsonl").string() + "\" --data-dir \"" +
                               (dir / "data").string() + "\" --seed 1",
                           dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto dumps = ReadDump(dir / "dump.jsonl");
  ASSERT_EQ(dumps.size(), 4u);
  const auto player = [&](int i) { return dumps[i]["game"]["drag"]["player"]; };

  EXPECT_EQ(player(0)["gear"], 1);
  EXPECT_EQ(player(0)["speed"], 0);
  EXPECT_EQ(player(0)["canUseNitro"], false);
  EXPECT_EQ(player(1)["rpm"].get<float>() - player(0)["rpm"].get<float>(), 3000);

  // A shift in first gear's green zone: second gear, the boost, the later gears' zone.
  EXPECT_EQ(player(2)["gear"], 2);
  EXPECT_FLOAT_EQ(player(2)["greenZoneBoost"].get<float>(), 1.1f);
  EXPECT_EQ(player(2)["greenZoneMin"], 5800);
  EXPECT_EQ(player(2)["canUseNitro"], true);
  EXPECT_EQ(dumps[3]["game"]["drag"]["ai"]["gear"], 2);
  EXPECT_GT(dumps[3]["game"]["drag"]["ai"]["speed"].get<float>(), 5);
}

}  // namespace
