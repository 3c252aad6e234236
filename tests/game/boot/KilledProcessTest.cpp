#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "engine/Preferences.h"
#include "support/GameProcess.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// Starts the game headless with `arguments`; the process id, or 0 when it could not start.
pid_t SpawnGame(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {TORQUE_GAME_BINARY, "--headless"});
  std::vector<char*> argv;
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  return posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? child : 0;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    if (sqlite3_step(check) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    }
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return result;
}

using testing_support::ReadDump;
using testing_support::RunGame;
using testing_support::WriteScript;

// Saved progress is committed at the end of every frame that changed it, so a player whose
// phone kills the game keeps every coin that had landed.
TEST(KilledProcess, KeepsWhatAFinishedFrameSaved) {
  testing_support::TempDir dir;
  const std::string dump = (dir / "dump.jsonl").string();
  const std::string data = (dir / "data").string();
  WriteScript(dir / "earn.txt",
              {R"({"frames": 5})", R"({"press": "tapToStart"})", R"({"down": [540, 600]})",
               R"({"until": "game.money.real > 0", "timeout": 60})", R"({"dump": "earned"})",
               R"({"seconds": 600})"});
  const std::string script = (dir / "earn.txt").string();
  const pid_t child =
      SpawnGame({"--script", script, "--dump", dump, "--data-dir", data, "--seed", "1"});
  ASSERT_GT(child, 0);

  std::vector<nlohmann::json> snapshots;
  for (int i = 0; i < 600 && snapshots.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    snapshots = ReadDump(dump);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(snapshots.size(), 1u) << "the game never earned money";
  EXPECT_TRUE(WIFSIGNALED(status));
  const double earned = snapshots[0]["prefs"].value("money", 0.0);
  ASSERT_GT(earned, 0);

  WriteScript(dir / "look.txt", {R"({"frames": 1})", R"({"dump": "restarted"})"});
  const auto run = RunGame("--script \"" + (dir / "look.txt").string() + "\" --dump \"" + dump +
                               "\" --data-dir \"" + data + "\"",
                           dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto after = ReadDump(dump);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_GE(after[0]["prefs"].value("money", 0.0), earned);
}

// A win counts the level as the end screen appears, and its reward is saved with it: a game
// killed before a button is pressed pays the reward, at its base value, at the next start.
TEST(KilledProcess, AKillOnTheEndScreenStillPaysTheReward) {
  testing_support::TempDir dir;
  const std::filesystem::path data = dir / "data";
  testing_support::SaveFinishedTutorial(data);
  std::ifstream race(TORQUE_SOURCE_DIR "/tests/game/scripts/drag_race.jsonl");
  std::vector<std::string> steps;
  for (std::string line; std::getline(race, line);) {
    steps.push_back(line);
    if (line == R"({"dump": "result"})") break;
  }
  ASSERT_EQ(steps.back(), R"({"dump": "result"})");
  steps.push_back(R"({"seconds": 600})");
  WriteScript(dir / "race.txt", steps);
  const std::filesystem::path dump = dir / "race.jsonl";
  const pid_t child = SpawnGame({"--script", (dir / "race.txt").string(), "--dump", dump.string(),
                                 "--data-dir", data.string(), "--seed", "1"});
  ASSERT_GT(child, 0);
  std::vector<nlohmann::json> snapshots;
  for (int i = 0; i < 6000; ++i) {
    snapshots = ReadDump(dump);
    if (!snapshots.empty() && snapshots.back()["label"] == "result") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The end screen has been drawn: its frame, and the level and reward it saved, are on disk.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  ASSERT_FALSE(snapshots.empty());
  const nlohmann::json& result = snapshots.back();
  ASSERT_EQ(result["label"], "result") << "the race never reached its end screen";
  ASSERT_TRUE(result["ui"]["winScreen"]["active"].get<bool>());
  const double money = result["game"]["money"]["real"].get<double>();
  const double reward = result["game"]["league"]["rewardForWin"].get<double>();
  const int level = result["game"]["level"]["global"].get<int>();
  ASSERT_GT(reward, 0);

  WriteScript(dir / "look.txt", {R"({"frames": 1})", R"({"dump": "restarted"})"});
  const std::filesystem::path after = dir / "after.jsonl";
  const auto run = RunGame("--script \"" + (dir / "look.txt").string() + "\" --dump \"" +
                               after.string() + "\" --data-dir \"" + data.string() + "\"",
                           dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto restarted = ReadDump(after);
  ASSERT_EQ(restarted.size(), 1u);
  EXPECT_DOUBLE_EQ(restarted[0]["game"]["money"]["real"].get<double>(), money + reward);
  EXPECT_EQ(restarted[0]["game"]["level"]["global"], level);
  EXPECT_FALSE(restarted[0]["prefs"].contains("PendingReward")) << "paid twice at the next start";
}

// A phone may kill the game at any moment of a race or a drift. Killed at random moments of the
// same save, again and again, the store always opens clean and the player never loses money or
// levels that a finished frame had saved. Each kill comes a random few milliseconds after a
// random one of the session's snapshots, so that it lands in the race, on the result or in the
// drift however fast the machine runs the game.
TEST(KilledProcess, RandomKillsDuringRacesAndDriftsNeverLoseProgress) {
  testing_support::TempDir dir;
  const std::filesystem::path data = dir / "data";
  // A returning player: the race script plays past the first session's tutorial.
  testing_support::SaveFinishedTutorial(data);
  std::ifstream race(TORQUE_SOURCE_DIR "/tests/game/scripts/drag_race.jsonl");
  std::vector<std::string> steps;
  for (std::string line; std::getline(race, line);) steps.push_back(line);
  const size_t raceDumps = 12;  // the race script's snapshots, the last one after the result
  steps.push_back(R"({"down": [540, 600]})");
  for (int i = 0; i < 5; ++i)
    steps.insert(steps.end(), {R"({"seconds": 2})", R"({"dump": "drifting"})"});
  WriteScript(dir / "session.txt", steps);
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("kill moments drawn with seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> extraMs(0, 40);

  float money = 0;
  int level = 1;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    // The last rounds always get past a race's result, so the save has progress to keep.
    std::uniform_int_distribution<size_t> snapshot(round < 6 ? 1 : raceDumps, raceDumps + 5);
    const size_t killAfter = snapshot(random);
    const std::filesystem::path dump = dir / ("dump-" + std::to_string(round) + ".jsonl");
    const pid_t child =
        SpawnGame({"--script", (dir / "session.txt").string(), "--dump", dump.string(),
                   "--data-dir", data.string(), "--seed", std::to_string(round)});
    ASSERT_GT(child, 0);
    bool exited = false;
    for (int wait = 0; wait < 12000 && !exited && ReadDump(dump).size() < killAfter; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      exited = waitpid(child, nullptr, WNOHANG) == child;
    }
    if (!exited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(extraMs(random)));
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }

    const std::filesystem::path file = data / "prefs.sqlite";
    ASSERT_EQ(IntegrityCheck(file), "ok");
    std::vector<std::string> reports;
    const auto store = engine::Preferences::Open(file, reports);
    EXPECT_TRUE(reports.empty()) << reports[0];
    EXPECT_GE(store->GetFloat("money"), money);
    EXPECT_GE(store->GetInt("CurrentUiLevel", 1), level);
    money = store->GetFloat("money");
    level = store->GetInt("CurrentUiLevel", 1);
  }
  EXPECT_GT(money, 0);
  EXPECT_GT(level, 1);
}

}  // namespace
