// The saved progress through the real binary: one game per data folder, a banner whenever the
// session's progress is not saved, and a read the disk fails once costs nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/Preferences.h"
#include "support/GameProcess.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

using testing_support::ReadDump;
using testing_support::RunGame;
using testing_support::WriteScript;

struct StoreSafety : testing::Test {
  testing_support::TempDir dir;
  std::string Args(const std::string& script, const std::string& dataDir = "data") {
    return "--script \"" + (dir / script).string() + "\" --dump \"" +
           (dir / "dump.jsonl").string() + "\" --data-dir \"" + (dir / dataDir).string() +
           "\" --seed 1";
  }
  float SavedMoney(const std::string& dataDir = "data") {
    std::vector<std::string> reports;
    return engine::Preferences::OpenWithoutSaving(dir / dataDir / "prefs.sqlite", reports)
        ->GetFloat("money");
  }
};

// Earns money by drifting, then shows what the screen says.
const std::vector<std::string> kEarn = {R"({"until": "tapToStart", "timeout": 5})",
                                        R"({"press": "tapToStart"})",
                                        R"({"playArea": "down"})",
                                        R"({"until": "game.money.real > 5000", "timeout": 60})",
                                        R"({"playArea": "up"})",
                                        R"({"dump": "earned"})"};

// True while some process holds the folder's lock.
bool IsLocked(const std::filesystem::path& dataDir) {
  const int fd = open((dataDir / "game.lock").c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0;
  close(fd);
  return locked;
}

TEST_F(StoreSafety, ASecondGameOnAFolderInUsePlaysWithoutSavingAndSaysSo) {
  auto saved = testing_support::FinishedTutorial();
  testing_support::SaveInts(dir / "data", saved);
  {
    std::vector<std::string> reports;
    auto store = engine::Preferences::Open(dir / "data/prefs.sqlite", reports);
    store->SetFloat("money", 5000);
  }
  WriteScript(dir / "idle.txt", {R"({"seconds": 100000})"});
  std::vector<std::string> first = {TORQUE_GAME_BINARY, "--headless",
                                    "--script",         (dir / "idle.txt").string(),
                                    "--data-dir",       (dir / "data").string()};
  std::vector<char*> argv;
  for (auto& a : first) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t firstGame = 0;
  ASSERT_EQ(posix_spawn(&firstGame, argv[0], nullptr, nullptr, argv.data(), environ), 0);
  for (int i = 0; i < 500 && !IsLocked(dir / "data"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(IsLocked(dir / "data"));

  WriteScript(dir / "earn.txt", kEarn);
  const auto run = RunGame(Args("earn.txt"), dir.path());
  kill(firstGame, SIGKILL);
  waitpid(firstGame, nullptr, 0);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.errors.find("another game has this saved progress open"), std::string::npos)
      << run.errors;
  const auto dumps = ReadDump(dir / "dump.jsonl");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["ui"]["saveNoticeBanner"]["active"], true);
  EXPECT_NE(dumps[0]["ui"]["saveNoticeText"]["text"].get<std::string>().find(
                "open in another tab or window"),
            std::string::npos);
  // It played on the saved progress, and none of what it earned reached the store.
  EXPECT_GT(dumps[0]["game"]["money"]["real"].get<double>(), 5000);
  EXPECT_EQ(SavedMoney(), 5000);

  // With the folder free again, the game saves and the banner stays away.
  const auto alone = RunGame(Args("earn.txt"), dir.path());
  ASSERT_EQ(alone.exitCode, 0) << alone.errors;
  EXPECT_EQ(ReadDump(dir / "dump.jsonl")[0]["ui"]["saveNoticeBanner"]["active"], false);
  EXPECT_GT(SavedMoney(), 5000);
}

TEST_F(StoreSafety, ASessionThatCannotSaveShowsItOnScreen) {
  // A folder where the store's file should be: nothing can be opened there.
  std::filesystem::create_directories(dir / "data/prefs.sqlite");
  WriteScript(dir / "earn.txt", {R"({"until": "tapToStart", "timeout": 5})", R"({"dump": "a"})"});
  const auto run = RunGame(Args("earn.txt"), dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.errors.find("will not be saved"), std::string::npos) << run.errors;
  const auto dumps = ReadDump(dir / "dump.jsonl");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["ui"]["saveNoticeBanner"]["active"], true);
  EXPECT_NE(
      dumps[0]["ui"]["saveNoticeText"]["text"].get<std::string>().find("Progress cannot be saved"),
      std::string::npos);
}

// What `strace -e inject=pread64:retval=0:when=N` does: one read of the store at start comes
// back with no bytes. The game reads again and plays on the player's progress.
TEST_F(StoreSafety, AReadThatComesBackEmptyAtStartDoesNotResetThePlayer) {
  if (std::system("strace -o /dev/null true 2>/dev/null") != 0) {
    GTEST_SKIP() << "strace cannot trace here";
  }
  WriteScript(dir / "look.txt", {R"({"frames": 2})", R"({"dump": "a"})"});
  for (int n = 2; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const std::string data = "data" + std::to_string(n);
    testing_support::SaveInts(dir / data, {{"CurrentLevelRookie", 3}});
    const std::string store = (dir / data / "prefs.sqlite").string();
    // LeakSanitizer cannot run under ptrace: the sanitizer build leaves leaks to the other tests.
    const std::string command =
        "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -f -o /dev/null -P \"" + store +
        "\" -e trace=pread64 -e inject=pread64:retval=0:when=" + std::to_string(n) + " " +
        TORQUE_GAME_BINARY + " --headless " + Args("look.txt", data) + " 2> \"" +
        (dir / "err.txt").string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto dumps = ReadDump(dir / "dump.jsonl");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["prefs"]["CurrentLevelRookie"], 3);
    for (const auto& entry : std::filesystem::directory_iterator(dir / data)) {
      EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
          << entry.path();
    }
  }
}

}  // namespace
