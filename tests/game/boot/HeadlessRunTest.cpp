/*
 * Runs the game as a separate process on small scripts and judges it from outside, by its exit
 * code, error text, dump file and the files left in its data folder. The fixture gives each test a
 * temporary folder, and its argument builder keeps script, dump and saves inside it. A test writes
 * its script first, runs the game to its end, and only then reads the dump. Runs that must fail
 * are also checked for an error that names the file, line, flag or field to blame.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadDump;
using testing_support::RunGame;
using testing_support::WriteScript;

struct HeadlessRun : testing::Test {
  testing_support::TempDir dir;
  // The paths are quoted because all arguments travel as one string, and a folder name with a
  // space would otherwise split. The space after the seed separates whatever extra adds.
  std::string Args(const std::string& script, const std::string& extra = "") {
    return "--script \"" + (dir / script).string() + "\" --dump \"" +
           (dir / "dump.jsonl").string() + "\" --data-dir \"" + (dir / "data").string() +
           "\" --seed 1 " + extra;
  }
};

TEST_F(HeadlessRun, AScriptRunsFramesAndPointerStepsAndDumpsSnapshots) {
  WriteScript(dir / "run.txt", {R"({"frames": 3})", R"({"dump": "start"})",
                                R"({"down": [540, 1500]})", R"({"seconds": 0.5})",
                                R"({"up": true})", R"({"frames": 1})", R"({"dump": "after"})"});
  const auto run = RunGame(Args("run.txt"), dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto dumps = ReadDump(dir / "dump.jsonl");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["label"], "start");
  EXPECT_EQ(dumps[0]["frame"], 3);
  // Time steps are turned into frames at 30 a second: 3 frames before the first dump, 0.5 s or 15
  // frames with the pointer down, and 1 after its release, so 19.
  EXPECT_EQ(dumps[1]["frame"], 3 + 15 + 1);
  for (const auto& d : dumps) {
    EXPECT_TRUE(d["prefs"].is_object());
    EXPECT_TRUE(d["ui"].is_object());
    EXPECT_TRUE(d["game"].contains("timeScale"));
  }
  // The game scene replaced the preloader.
  EXPECT_FALSE(dumps[1]["ui"].contains("Backdrop"));
}

TEST_F(HeadlessRun, AFailingStepNamesItsLine) {
  WriteScript(dir / "bad.txt", {R"({"frames": 1})", R"({"press": "noSuchButton"})"});
  auto run = RunGame(Args("bad.txt"), dir.path());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("bad.txt:2"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("noSuchButton"), std::string::npos) << run.errors;

  // This step is well formed but its condition is not met in time, so the wait itself must end the
  // run instead of going on to the next step.
  WriteScript(dir / "timeout.txt", {R"({"until": "game.timeScale == 3", "timeout": 0.2})"});
  run = RunGame(Args("timeout.txt"), dir.path());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("timeout.txt:1"), std::string::npos) << run.errors;

  WriteScript(dir / "garbage.txt", {R"({"frames": 1})", "{not json"});
  run = RunGame(Args("garbage.txt"), dir.path());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("garbage.txt:2"), std::string::npos) << run.errors;
}

// A step or flag the game cannot run as meant fails at once, by its line or flag, rather than
// running something else.
TEST_F(HeadlessRun, BadStepsAndFlagsFailByTheirLineOrFlag) {
  // 1e30 is a valid JSON number but far beyond any int, and converting such a double to int is
  // undefined in C++, so the range has to be checked before the conversion.
  WriteScript(dir / "huge.txt", {R"({"frames": 1})", R"({"frames": 1e30})"});
  auto run = RunGame(Args("huge.txt"), dir.path());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("huge.txt:2: \"frames\" needs a whole number of frames"),
            std::string::npos)
      << run.errors;

  // On Linux a folder can be opened as a stream and then yields no lines, so it could pass for an
  // empty script if the game did not test for it.
  std::filesystem::create_directories(dir / "folder");
  run = RunGame(Args("folder"), dir.path());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("folder: cannot run the script: it is not a file"), std::string::npos)
      << run.errors;

  WriteScript(dir / "run.txt", {R"({"frames": 1})"});
  // A negative number, 2 to the power 64 (one more than 64 bits hold) and digits with letters
  // after them: the C conversion functions would wrap the first, clamp the second and read the
  // third as 12.
  for (const char* flag : {"--seed -1", "--seed 18446744073709551616", "--seed 12abc"}) {
    // Built by hand because the fixture's arguments already carry a seed.
    const std::string arguments = "--script \"" + (dir / "run.txt").string() + "\" --data-dir \"" +
                                  (dir / "data").string() + "\" " + flag;
    run = RunGame(arguments, dir.path());
    EXPECT_NE(run.exitCode, 0) << flag;
    EXPECT_NE(run.errors.find("--seed"), std::string::npos) << flag << ": " << run.errors;
  }
  run = RunGame("--frames -5 --data-dir \"" + (dir / "data").string() + "\"", dir.path());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("--frames"), std::string::npos) << run.errors;
}

TEST_F(HeadlessRun, BrokenContentStopsTheGameWithTheFileAndField) {
  // The content is copied so that one file can be broken without touching the source tree.
  const auto content = dir / "content";
  std::filesystem::copy(TORQUE_SOURCE_DIR "/content", content,
                        std::filesystem::copy_options::recursive);
  // Still valid JSON, with text where a size belongs, so the error must come from reading the
  // field and not from parsing the file.
  std::ofstream(content / "ui/loading.json")
      << R"({"name": "LoadingScreen", "components": [{"type": "RectTransform", "sizeDelta": "big"}]})";
  WriteScript(dir / "run.txt", {R"({"frames": 5})"});
  const auto run = RunGame(Args("run.txt", "--content \"" + content.string() + "\""), dir.path());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("ui/loading.json"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("sizeDelta"), std::string::npos) << run.errors;
}

TEST_F(HeadlessRun, ACorruptSaveIsMovedAsideReportedAndAFreshStoreStarted) {
  // An output stream does not create missing folders, so the data folder has to exist before the
  // damaged save is written.
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data/prefs.sqlite") << "this is not a database, but it was the player's";
  WriteScript(dir / "run.txt", {R"({"frames": 2})", R"({"dump": "fresh"})"});
  const auto run = RunGame(Args("run.txt"), dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.errors.find("prefs.sqlite"), std::string::npos) << run.errors;
  int movedAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "data")) {
    // Matched by a part of the name only, so the rest of the moved file's name is free to change.
    // The player's bytes must still be in it.
    if (entry.path().filename().string().find("corrupt") != std::string::npos) {
      std::ifstream kept(entry.path());
      std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
      EXPECT_NE(text.find("the player's"), std::string::npos);
      ++movedAside;
    }
  }
  EXPECT_EQ(movedAside, 1);
  EXPECT_EQ(ReadDump(dir / "dump.jsonl").size(), 1u);
}

}  // namespace
