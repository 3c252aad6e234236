// What the game is handed as files on its command line (a script, a dump, a picture, a remote
// configuration, the data folder) is checked before it is used, and what cannot be written ends
// the run with the path named.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadDump;
using testing_support::RunGame;
using testing_support::WriteScript;

// Runs the real game as a separate process on files it prepares, and judges each run by its exit
// code, its error output and what it left on disk. Every test gets a new fixture and so its own
// folder, but runs within one test share the same data folder, and a later run sees what an
// earlier one saved. Bad scripts, data folder names and output paths must end the run with a
// failure, while a bad remote configuration is only reported and the game plays on.
struct FileInputs : testing::Test {
  testing_support::TempDir dir;
  std::string DataDir() const { return "--data-dir \"" + (dir / "data").string() + "\""; }
};

TEST_F(FileInputs, ABrokenLineStopsTheScriptBeforeItsFirstFrame) {
  // The first step would buy and save; the game must not start at all.
  WriteScript(dir / "late.txt", {R"({"frames": 30})", R"({"dump": "a"})", "{broken"});
  auto run = RunGame("--script \"" + (dir / "late.txt").string() + "\" --dump \"" +
                         (dir / "dump.jsonl").string() + "\" " + DataDir(),
                     dir.path());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("late.txt:3: not JSON"), std::string::npos) << run.errors;
  EXPECT_FALSE(std::filesystem::exists(dir / "data/prefs.sqlite"));
  EXPECT_FALSE(std::filesystem::exists(dir / "dump.jsonl"));

  // Both keys are known on their own; only their combination in one step is refused.
  WriteScript(dir / "two.txt", {R"({"frames": 1})", R"({"frames": 5, "press": "dragButton"})"});
  run = RunGame("--script \"" + (dir / "two.txt").string() + "\" " + DataDir(), dir.path());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("two.txt:2: a step does one thing"), std::string::npos) << run.errors;
  EXPECT_FALSE(std::filesystem::exists(dir / "data/prefs.sqlite"));
}

TEST_F(FileInputs, AnEmptyDataFolderNameIsRefused) {
  // The escaped quotes pass an empty argument; without them "--frames" would stand where the
  // folder name belongs.
  const auto run = RunGame("--data-dir \"\" --frames 1", dir.path());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("--data-dir needs a folder"), std::string::npos) << run.errors;
}

TEST_F(FileInputs, ADumpThatCannotBeWrittenEndsTheRunNamingThePath) {
  WriteScript(dir / "dump.txt", {R"({"frames": 1})", R"({"dump": "a"})"});
  // /dev/full opens normally and fails on writing with "no space left", so checking only that the
  // dump opened would not catch this.
  const auto run = RunGame(
      "--script \"" + (dir / "dump.txt").string() + "\" --dump /dev/full " + DataDir(), dir.path());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("dump.txt:2: /dev/full: cannot write the dump"), std::string::npos)
      << run.errors;
}

// A picture is drawn in a window (the tests run under Xvfb).
TEST_F(FileInputs, AScreenshotThatCannotBeWrittenEndsTheRunNamingThePath) {
  const std::string command = std::string(TORQUE_GAME_BINARY) +
                              " --screenshot /dev/full --frames 2 " + DataDir() + " 2> \"" +
                              (dir / "stderr.txt").string() + "\"";
  // std::system returns a wait status, not the exit code, so WIFEXITED must hold before
  // WEXITSTATUS means anything.
  const int status = std::system(command.c_str());
  std::ifstream err(dir / "stderr.txt");
  const std::string errors((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0) << errors;
  EXPECT_NE(errors.find("/dev/full: cannot write the screenshot"), std::string::npos) << errors;
}

TEST_F(FileInputs, ARemoteConfigurationIsReadOnlyFromARegularFileOfAConfigurationsSize) {
  // A plain open of a FIFO for reading blocks until a writer appears, and none ever does here, so
  // the file's type has to be checked first.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::filesystem::create_directories(dir / "folder");
  {
    // The text around the nines is 17 bytes, so the file holds 1048576 + 17 = 1048593 bytes, the
    // number expected below. The block closes the stream, which flushes it before the game looks
    // at the size.
    std::ofstream big(dir / "big.json");
    big << "{\"inters_cd\": \"" << std::string(1024 * 1024, '9') << "\"}";
  }
  const struct {
    std::string file;
    const char* reason;
  } cases[] = {
      {(dir / "fifo").string(), "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {(dir / "folder").string(), "is not a regular file"},
      {(dir / "big.json").string(),
       "holds 1048593 bytes, more than the 1048576 a configuration may have"},
  };
  WriteScript(dir / "run.txt", {R"({"seconds": 2})", R"({"dump": "played"})"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto run =
        RunGame("--remote-config \"" + c.file + "\" --script \"" + (dir / "run.txt").string() +
                    "\" --dump \"" + (dir / "dump.jsonl").string() + "\" " + DataDir(),
                dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find(c.file + ": the remote configuration " + c.reason), std::string::npos)
        << run.errors;
    // All four runs dump to the same path, so one record each time also means that a run does not
    // add to the previous dump.
    EXPECT_EQ(ReadDump(dir / "dump.jsonl").size(), 1u);
  }
}

// About 400 bytes a session would otherwise pile up for as long as the game is played.
TEST_F(FileInputs, TheAnalyticsEventLogIsMovedAsideOnceItIsFull) {
  std::filesystem::create_directories(dir / "data");
  const auto log = dir / "data/analytics_events.jsonl";
  {
    std::ofstream full(log);
    const std::string line = R"({"time":0,"service":"old","event":"filler"})";
    // Each line takes 44 bytes with its newline, so 5957 lines make 262108 bytes, 36 short of 256
    // KiB; a longer event line would pass that size.
    for (size_t size = 0; size + line.size() + 1 < 256 * 1024; size += line.size() + 1) {
      full << line << "\n";
    }
  }
  const auto before = std::filesystem::file_size(log);
  WriteScript(dir / "run.txt", {R"({"seconds": 3})"});
  const auto run =
      RunGame("--script \"" + (dir / "run.txt").string() + "\" " + DataDir(), dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(std::filesystem::exists(dir / "data/analytics_events.jsonl.1"));
  // An equal size shows the old log was moved whole, neither trimmed nor written to first.
  EXPECT_EQ(std::filesystem::file_size(dir / "data/analytics_events.jsonl.1"), before);
  ASSERT_TRUE(std::filesystem::exists(log));
  EXPECT_LT(std::filesystem::file_size(log), 16u * 1024);
  std::ifstream fresh(log);
  std::string first;
  std::getline(fresh, first);
  EXPECT_EQ(first.find("filler"), std::string::npos) << first;
}

}  // namespace
