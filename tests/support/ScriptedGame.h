// Runs the game binary headless on scripts kept under tests/game/scripts, against one save that
// the test may seed first and that every run of the test shares, and reads back the labelled
// snapshots of each run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "support/GameProcess.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

namespace testing_support {

class ScriptedGame {
 public:
  // Writes into the save the game will open, before the game runs.
  void Seed(const std::function<void(engine::Preferences&)>& write) {
    std::vector<std::string> reports;
    auto store = engine::Preferences::Open(StoreFile(dataDir()), reports);
    write(*store);
    ASSERT_TRUE(store->Commit()) << store->LastError();
  }

  // Runs `script` (a file under tests/game/scripts) to its end; the snapshots by label.
  std::map<std::string, nlohmann::json> Play(const std::string& script,
                                             const std::string& extraArguments = "") {
    const std::filesystem::path dump = dir_ / ("dump" + std::to_string(++runs_) + ".jsonl");
    const std::filesystem::path file =
        std::filesystem::path(TORQUE_SOURCE_DIR) / "tests/game/scripts" / script;
    const GameRun run =
        RunGame("--script \"" + file.string() + "\" --dump \"" + dump.string() +
                    "\" --data-dir \"" + dataDir().string() + "\" --seed 1 " + extraArguments,
                dir_.path());
    EXPECT_EQ(run.exitCode, 0) << script << ": " << run.errors;
    std::map<std::string, nlohmann::json> byLabel;
    for (nlohmann::json& snapshot : ReadDump(dump)) byLabel[snapshot["label"]] = snapshot;
    return byLabel;
  }

  std::filesystem::path dataDir() const { return dir_ / "data"; }
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
  int runs_ = 0;
};

}  // namespace testing_support
