#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/GameProcess.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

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
  std::vector<std::string> args = {TORQUE_GAME_BINARY, "--headless", "--script",   script,
                                   "--dump",           dump,         "--data-dir", data,
                                   "--seed",           "1"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ), 0);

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

}  // namespace
