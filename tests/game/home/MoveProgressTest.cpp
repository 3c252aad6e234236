/*
 * Moves saved progress between data folders by running the game binary, once through its export
 * and import flags and once through the in-game panel. Each test prepares a save on disk, plays a
 * script of JSON steps on it and compares the snapshots the script dumps. The folders stand for
 * devices, and state passes from one run to the next through the files in them, so the order of
 * runs matters: a code has to be exported before it can be pasted, and loaded before it can be
 * undone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shared/FloatToUiExtension.h"
#include "support/GameProcess.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadDump;
using testing_support::RunGame;
using testing_support::WriteScript;

// RunGame takes its arguments as one string, so a path with spaces needs quotes to stay a single
// argument.
std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// Gives an empty string when the file cannot be opened.
std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Both helpers start a new process, so nothing carries over in memory between calls; what persists
// is in the folders under dir.
struct MoveProgress : testing::Test {
  testing_support::TempDir dir;

  // Runs `steps` on the save in `data`; the snapshots in order.
  std::vector<nlohmann::json> Play(const fs::path& data, const std::vector<std::string>& steps) {
    // The script and dump paths are reused by each call, so calls within a test must follow one
    // another.
    WriteScript(dir / "script.jsonl", steps);
    const auto run =
        RunGame("--script " + Quoted(dir / "script.jsonl") + " --dump " +
                    Quoted(dir / "dump.jsonl") + " --data-dir " + Quoted(data) + " --seed 1",
                dir.path());
    // A failed run is reported but does not stop the test, so callers assert the number of
    // snapshots before indexing them.
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    auto dumps = ReadDump(dir / "dump.jsonl");
    // Removed so that a later run that writes no dump cannot be mistaken for one that repeated
    // these snapshots.
    fs::remove(dir / "dump.jsonl");
    return dumps;
  }

  // Leaves the exit code to the caller, since a refused import is an expected result.
  testing_support::GameRun Transfer(const char* flag, const fs::path& data, const fs::path& file) {
    return RunGame(std::string(flag) + " " + Quoted(file) + " --data-dir " + Quoted(data),
                   dir.path());
  }
};

// The steps that open the panel from the home screen.
const std::vector<std::string> kOpenPanel = {R"({"until": "tapToStart", "timeout": 5})",
                                             R"({"frames": 2})",
                                             R"({"press": "tapToStart"})",
                                             R"({"seconds": 2})",
                                             R"({"press": "settingButton"})",
                                             R"({"seconds": 1})",
                                             R"({"press": "moveProgressButton"})",
                                             R"({"frames": 1})"};

// Takes the first list by value, so the shared kOpenPanel steps stay as they are for the next use.
std::vector<std::string> Then(std::vector<std::string> steps,
                              const std::vector<std::string>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

// A played save goes out by file and comes in through the panel: the panel shows what it holds,
// asks, and the game restarts on the whole of it; the undo puts the replaced save back.
TEST_F(MoveProgress, ACodeLoadedInThePanelReplacesEveryKeyAndTheUndoPutsTheOldSaveBack) {
  const fs::path played = dir / "played";
  auto seeded = testing_support::FinishedTutorial();
  seeded["IsNextLeagueOpenRookie"] = 1;
  testing_support::SaveInts(played, seeded);
  {
    // SaveInts writes integers and money is a float, so it is set through the store itself. The
    // inner scope destroys the store before the game opens the same save.
    std::vector<std::string> reports;
    auto store = engine::Preferences::Open(testing_support::StoreFile(played), reports);
    store->SetFloat("money", 20000.f);
    ASSERT_TRUE(store->Commit());
  }
  // Spends money in both leagues, a power upgrade and a colour in Rookie and then an income
  // upgrade in Silver, so the save holds per-league keys of each as well as shared ones.
  const auto session = Play(
      played,
      {R"({"until": "tapToStart", "timeout": 5})", R"({"frames": 2})", R"({"press": "tapToStart"})",
       R"({"seconds": 2})", R"({"press": "PowerUpgrade.upgradeButton"})", R"({"frames": 2})",
       R"({"press": "tuningOpenPanelButton"})", R"({"seconds": 1})",
       R"({"press": "BaseColor.buyButton"})", R"({"frames": 2})",
       R"({"press": "closeTuningPanelButton"})", R"({"seconds": 1})", R"({"press": "nextLeague"})",
       R"({"until": "game.league.index == 1", "timeout": 5})", R"({"seconds": 2})",
       R"({"press": "IncomeUpgrade.upgradeButton"})", R"({"frames": 2})", R"({"dump": "played"})"});
  ASSERT_EQ(session.size(), 1u);
  const nlohmann::json& playedPrefs = session[0]["prefs"];
  // These stop the test if a purchase or the league change did not happen, as the comparison after
  // loading would then cover less than it seems to.
  ASSERT_EQ(playedPrefs["CurrentLeague"], 1);
  ASSERT_EQ(playedPrefs["BaseColorRookie"], 1);
  ASSERT_EQ(playedPrefs["PowerLevelRookie"], 2);

  const auto exported = Transfer("--export-save", played, dir / "code.txt");
  ASSERT_EQ(exported.exitCode, 0) << exported.errors;

  // Another device, a little played already.
  const fs::path other = dir / "other";
  testing_support::SaveInts(other, {{"isTutorial", 1}, {"CurrentUiLevel", 4}});
  // The path goes through a JSON dump so that backslashes in it are escaped inside the script
  // line. The first snapshot is taken while the panel is asking, the second after the restart.
  const auto load = Play(
      other,
      Then(kOpenPanel, {"{\"paste\": " + nlohmann::json((dir / "code.txt").string()).dump() + "}",
                        R"({"press": "loadCodeButton"})", R"({"frames": 1})",
                        R"({"dump": "asked"})", R"({"press": "replaceProgressButton"})",
                        R"({"until": "tapToStart", "timeout": 10})", R"({"dump": "loaded"})"}));
  ASSERT_EQ(load.size(), 2u);
  // Money is what the purchases left, so the expected text is built from the snapshot. The other
  // save has no league key and reads as Rookie.
  EXPECT_EQ(load[0]["ui"]["statusText"]["text"],
            "The code holds Silver league, level 1, money " +
                tl::FloatToUiExtension::ToUiFormat(playedPrefs["money"].get<float>()) +
                ". Replace your progress (Rookie league, level 4, money 0) with it?");
  // Compares the whole set of keys, so a key left over from the replaced save fails just as a
  // missing one does.
  EXPECT_EQ(load[1]["prefs"], playedPrefs);
  EXPECT_EQ(load[1]["game"]["league"]["name"], "Silver");

  // Runs in a new process on the same folder, so the undo must have been kept on disk.
  const auto undo = Play(
      other,
      Then(kOpenPanel, {R"({"dump": "panel"})", R"({"press": "undoLoadButton"})",
                        R"({"until": "tapToStart", "timeout": 10})", R"({"dump": "undone"})"}));
  ASSERT_EQ(undo.size(), 2u);
  EXPECT_TRUE(undo[0]["ui"]["undoLoadButton"]["active"]);
  // The store as it was when the code replaced it.
  EXPECT_EQ(undo[1]["prefs"], load[0]["prefs"]);
  // The kept save is gone once it has been put back.
  EXPECT_FALSE(fs::exists(other / "replaced-progress.tlsave"));
}

// A refused code says why in the panel and on the command line, and changes nothing.
TEST_F(MoveProgress, ABrokenCodeIsRefusedNamingWhyAndChangesNothing) {
  const fs::path data = dir / "data";
  testing_support::SaveInts(data, {{"isTutorial", 1}, {"CurrentUiLevel", 4}});
  ASSERT_EQ(Transfer("--export-save", data, dir / "code.txt").exitCode, 0);
  std::string code = Read(dir / "code.txt");
  // Half the code is enough to make it cut short; the stream closes with the statement, before the
  // import reads the file.
  std::ofstream(dir / "short.txt") << code.substr(0, code.size() / 2);

  const auto cli = Transfer("--import-save", data, dir / "short.txt");
  EXPECT_EQ(cli.exitCode, 1);
  // The command line puts the file name in front of the reason, while the panel starts with the
  // reason itself.
  EXPECT_NE(cli.errors.find("short.txt: this code cannot be loaded, it is cut short: "),
            std::string::npos)
      << cli.errors;

  const auto panel = Play(
      data, Then(kOpenPanel,
                 {"{\"paste\": " + nlohmann::json((dir / "short.txt").string()).dump() + "}",
                  R"({"press": "loadCodeButton"})", R"({"frames": 1})", R"({"dump": "refused"})"}));
  ASSERT_EQ(panel.size(), 1u);
  const std::string status = panel[0]["ui"]["statusText"]["text"];
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix
  // and leaves the details after the colon open.
  EXPECT_EQ(status.rfind("This code cannot be loaded, it is cut short: ", 0), 0u) << status;
  // No question is shown, so there is nothing the player could confirm.
  EXPECT_FALSE(panel[0]["ui"]["confirmGroup"]["active"]);
  // Both refusals ran on this folder, so the level still being 4 covers the command line as well
  // as the panel.
  EXPECT_EQ(panel[0]["prefs"]["CurrentUiLevel"], 4);
  // No save was replaced, so none is kept for an undo.
  EXPECT_FALSE(fs::exists(data / "replaced-progress.tlsave"));
}

}  // namespace
