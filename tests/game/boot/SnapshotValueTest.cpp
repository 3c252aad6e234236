// An "until" step reads only the value it tests; what it reads must be what a whole snapshot
// holds at that path, for every path a snapshot has, in every part of a session.
#include <gtest/gtest.h>

#include <functional>

#include "boot/Game.h"
#include "boot/ScriptRunner.h"
#include "boot/Snapshot.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

namespace {

// Every path to a value that is not an object ("game.drag.player.rpm", "ui.allLevelsText.2.text").
void LeafPaths(const nlohmann::json& tree, const std::string& path, std::vector<std::string>& out) {
  if (!tree.is_object()) {
    out.push_back(path);
    return;
  }
  for (const auto& [key, value] : tree.items()) {
    LeafPaths(value, path.empty() ? key : path + "." + key, out);
  }
}

TEST(SnapshotValue, EveryPathReadsAsInTheWholeSnapshotThroughARace) {
  testing_support::TempDir dir;
  tl::GameOptions options;
  options.contentDir = TORQUE_SOURCE_DIR "/content";
  options.dataDir = dir / "data";
  testing_support::SaveFinishedTutorial(options.dataDir);
  options.seed = 1;
  tl::Game game(options);
  int frames = 0;
  int compared = 0;
  auto step = [&] {
    game.Frame(tl::Game::kHeadlessFrameSeconds);
    if (++frames % 41 != 0) return true;
    const nlohmann::json whole = tl::TakeSnapshot(game, "until");
    std::vector<std::string> paths;
    LeafPaths(whole, "", paths);
    for (const std::string& path : paths) {
      if (path == "label") continue;
      const std::optional<nlohmann::json> read = tl::SnapshotValue(game, path);
      const nlohmann::json* expected = tl::FindSnapshotValue(whole, path);
      if (!expected || !read) {
        ADD_FAILURE() << path << " leads nowhere at frame " << frames;
        return false;
      }
      EXPECT_EQ(*read, *expected) << path << " at frame " << frames;
      ++compared;
    }
    EXPECT_FALSE(tl::SnapshotValue(game, "game.noSuchNumber"));
    EXPECT_FALSE(tl::SnapshotValue(game, "ui.noSuchElement.text"));
    return true;
  };
  game.Start();
  const std::filesystem::path script = TORQUE_SOURCE_DIR "/tests/game/scripts/drag_race.jsonl";
  EXPECT_EQ(tl::ScriptRunner(game, script, tl::ScriptRunner::Read(script), dir / "dump.jsonl", step,
                             [](const std::string&) { return false; })
                .Run(),
            0);
  game.Quit();
  EXPECT_GT(compared, 1000);
}

}  // namespace
