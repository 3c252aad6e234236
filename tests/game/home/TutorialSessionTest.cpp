#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "home/TutorialFlags.h"
#include "support/GameProcess.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// A new player's first session through the game binary, closing every window by tapping the
// overlay: the hand on the race button, the hints of the first race, the scripted loss, the
// first-loss window, the first money, fixing the car, the upgrade, the race that is won, the
// windows after the win and the hand on the tuning button.
TEST(TutorialSession, ANewPlayerIsGuidedFromTheFirstRaceToTheTuningButtonOnce) {
  testing_support::TempDir dir;
  const std::string script = TORQUE_SOURCE_DIR "/tests/game/scripts/tutorial_first_session.jsonl";
  const auto run = testing_support::RunGame("--script \"" + script + "\" --dump \"" +
                                                (dir / "dump.jsonl").string() + "\" --data-dir \"" +
                                                (dir / "data").string() + "\" --seed 1",
                                            dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<json> dumps = testing_support::ReadDump(dir / "dump.jsonl");
  std::map<std::string, json> at;
  for (const json& dump : dumps) at[dump["label"]] = dump;
  const auto window = [&](const char* label) {
    return at.at(label)["game"]["tutorial"]["window"].get<std::string>();
  };

  EXPECT_TRUE(at["hand"]["ui"]["handImage"]["active"]);
  EXPECT_EQ(window("firstStart"), "EnableWindowBeforeFirstStart");
  EXPECT_EQ(window("revHint"), "EnableWindowAfterFirstStart");
  // Every hinted shift of the first race freezes play until the tap.
  for (const char* label : {"frozen1", "frozen2", "frozen3", "frozen4", "frozen5"}) {
    SCOPED_TRACE(label);
    EXPECT_TRUE(at[label]["game"]["tutorial"]["frozen"]);
    EXPECT_EQ(at[label]["game"]["timeScale"], 0);
  }
  EXPECT_EQ(window("frozen1"), "EnableWindowBeforeFirstGearChange");
  EXPECT_EQ(window("frozen2"), "EnableWindowBeforeGearChange");
  EXPECT_EQ(at["unfrozen1"]["game"]["timeScale"], 1);
  // The scripted opponent wins the first race.
  EXPECT_GT(at["lost"]["game"]["drag"]["playerTime"], at["lost"]["game"]["drag"]["aiTime"]);
  EXPECT_EQ(window("firstLose"), "EnableWindowAfterFirstLose");
  EXPECT_EQ(window("earnFirstMoney"), "EnableWindowAfterEarnFirstMoney");
  EXPECT_EQ(window("fixCar"), "EnableWindowAfterFixCar");
  EXPECT_EQ(window("completeUpgrade"), "EnableWindowAfterCompleteUpgrade");
  EXPECT_EQ(window("afterWin"), "EnableWindowAfterWin");
  EXPECT_EQ(window("aboutNextRace"), "EnableWindowAfterWinAboutNextRace");
  // After the first loss the shifts of the second race run unhindered, and it is won.
  for (int shift = 1; shift <= 5; ++shift) {
    EXPECT_FALSE(at["shift" + std::to_string(shift)]["game"]["tutorial"]["frozen"]) << shift;
  }
  // The home screen's full set of groups comes in after the first win, not before.
  EXPECT_FALSE(at["afterFirstLose"]["ui"]["settingButton"]["active"]);
  EXPECT_TRUE(at["home"]["ui"]["settingButton"]["active"]);
  EXPECT_TRUE(at["home"]["ui"]["handImage"]["active"]) << "the hand points at the tuning button";
  EXPECT_FALSE(at["tuningOpen"]["ui"]["handImage"]["active"]);

  // No window opens twice (the later-gear hint is the one meant to come back): each appears in
  // one unbroken run of dumps.
  std::vector<std::string> shown;
  for (const json& dump : dumps) {
    const std::string open = dump["game"]["tutorial"]["window"];
    if (!open.empty() && (shown.empty() || shown.back() != open)) shown.push_back(open);
  }
  const std::vector<std::string> once = {
      "EnableWindowBeforeFirstStart",      "EnableWindowAfterFirstStart",
      "EnableWindowBeforeFirstGearChange", "EnableWindowAfterFirstLose",
      "EnableWindowAfterEarnFirstMoney",   "EnableWindowAfterFixCar",
      "EnableWindowAfterCompleteUpgrade",  "EnableWindowAfterWin",
      "EnableWindowAfterWinAboutNextRace"};
  for (const std::string& step : once) {
    EXPECT_EQ(std::count(shown.begin(), shown.end(), step), 1) << step;
  }
  const json& prefs = dumps.back()["prefs"];
  for (const char* flag :
       {tl::TutorialFlags::IsTutorial, tl::TutorialFlags::FirstLose, tl::TutorialFlags::AfterWin,
        tl::TutorialFlags::HandAfterWindowAboutTuning, tl::TutorialFlags::BeforeGearChange}) {
    EXPECT_EQ(prefs.value(flag, 0), 1) << flag;
  }
  EXPECT_EQ(prefs.value(tl::TutorialFlags::AfterBuyFirstTuning, 0), 0);
}

}  // namespace

// The first league change, through the binary: a player who has just opened the next league
// moves up and is greeted by the three league windows, one tap each, and never again.
TEST(TutorialSession, TheFirstLeagueChangeShowsItsThreeWindowsInTurn) {
  testing_support::TempDir dir;
  std::map<std::string, int> save = testing_support::FinishedTutorial();
  for (const char* flag :
       {tl::TutorialFlags::AfterChangeLeague1, tl::TutorialFlags::AfterChangeLeague2,
        tl::TutorialFlags::AfterChangeLeague3}) {
    save.erase(flag);
  }
  save["IsNextLeagueOpenRookie"] = 1;
  testing_support::SaveInts(dir / "data", save);
  testing_support::WriteScript(dir / "script.jsonl", {R"({"frames": 10})",
                                                      R"({"press": "tapToStart"})",
                                                      R"({"seconds": 2})",
                                                      R"({"press": "nextLeague"})",
                                                      R"({"until": "dialogWindow", "timeout": 5})",
                                                      R"({"dump": "first"})",
                                                      R"({"seconds": 0.5})",
                                                      R"({"press": "Tutorial"})",
                                                      R"({"dump": "second"})",
                                                      R"({"seconds": 0.5})",
                                                      R"({"press": "Tutorial"})",
                                                      R"({"dump": "third"})",
                                                      R"({"seconds": 0.5})",
                                                      R"({"press": "Tutorial"})",
                                                      R"({"seconds": 3})",
                                                      R"({"press": "previousLeague"})",
                                                      R"({"seconds": 3})",
                                                      R"({"press": "nextLeague"})",
                                                      R"({"seconds": 3})",
                                                      R"({"dump": "again"})"});
  const auto run =
      testing_support::RunGame("--script \"" + (dir / "script.jsonl").string() + "\" --dump \"" +
                                   (dir / "dump.jsonl").string() + "\" --data-dir \"" +
                                   (dir / "data").string() + "\" --seed 1",
                               dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::map<std::string, json> at;
  for (const json& dump : testing_support::ReadDump(dir / "dump.jsonl")) at[dump["label"]] = dump;
  EXPECT_EQ(at["first"]["game"]["league"]["name"], "Silver");
  EXPECT_EQ(at["first"]["game"]["tutorial"]["window"], "EnableWindowAfterChangeLeague1");
  EXPECT_EQ(at["second"]["game"]["tutorial"]["window"], "EnableWindowAfterChangeLeague2");
  EXPECT_EQ(at["third"]["game"]["tutorial"]["window"], "EnableWindowAfterChangeLeague3");
  EXPECT_EQ(at["again"]["game"]["league"]["name"], "Silver");
  EXPECT_EQ(at["again"]["game"]["tutorial"]["window"], "");
}

// The game started again after the first loss, with money saved: that money is not new, so
// "You've got some money saved up!" waits for the first money the player earns now.
TEST(TutorialSession, MoneySavedBeforeARestartIsNotPraisedAsNew) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir / "data");
  {
    std::vector<std::string> reports;
    auto store = engine::Preferences::Open(testing_support::StoreFile(dir / "data"), reports);
    for (const char* flag :
         {tl::TutorialFlags::HandAfterFirstStartGame, tl::TutorialFlags::BeforeFirstStart,
          tl::TutorialFlags::AfterFirstStart, tl::TutorialFlags::BeforeFirstGearChange,
          tl::TutorialFlags::BeforeGearChange, tl::TutorialFlags::FirstLose}) {
      store->SetInt(flag, 1);
    }
    store->SetFloat("money", 120);
    ASSERT_TRUE(store->Commit());
  }
  testing_support::WriteScript(
      dir / "script.jsonl",
      {R"({"frames": 10})", R"({"dump": "start"})", R"({"press": "tapToStart"})",
       R"({"seconds": 1.5})", R"({"dump": "home"})", R"({"down": [540, 900]})",
       R"({"until": "game.tutorial.window == \"EnableWindowAfterEarnFirstMoney\"", "timeout": 10})",
       R"({"dump": "earned"})"});
  const auto run =
      testing_support::RunGame("--script \"" + (dir / "script.jsonl").string() + "\" --dump \"" +
                                   (dir / "dump.jsonl").string() + "\" --data-dir \"" +
                                   (dir / "data").string() + "\" --seed 1",
                               dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::map<std::string, json> at;
  for (const json& dump : testing_support::ReadDump(dir / "dump.jsonl")) at[dump["label"]] = dump;
  EXPECT_EQ(at["start"]["game"]["tutorial"]["window"], "");
  EXPECT_TRUE(at["start"]["ui"]["tapToStart"]["active"].get<bool>());
  EXPECT_EQ(at["home"]["game"]["tutorial"]["window"], "");
  EXPECT_GT(at["earned"]["game"]["money"]["real"].get<float>(), 120) << "praised once earned";
}

// The first race's hints do what they say: "Tap the screen to start the countdown" (the tap that
// closes the panel starts it), and "Tap to close this, then tap while the needle is in it to
// shift up" (the closing tap does not shift, the next one does).
TEST(TutorialSession, TheFirstRacesHintsDoWhatTheirTextsSay) {
  testing_support::TempDir dir;
  testing_support::WriteScript(
      dir / "script.jsonl", {R"({"frames": 10})",
                             R"({"press": "tapToStart"})",
                             R"({"seconds": 1.5})",
                             R"({"press": "dragButton"})",
                             R"({"until": "game.drag.state == \"waitingForTap\"", "timeout": 2})",
                             R"({"seconds": 1.5})",
                             R"({"dump": "start hint"})",
                             R"({"press": "Tutorial"})",
                             R"({"dump": "start hint closed"})",
                             R"({"down": [540, 900]})",
                             R"({"until": "game.drag.countdown == \"Go!\"", "timeout": 5})",
                             R"({"up": true})",
                             R"({"until": "game.tutorial.frozen == true", "timeout": 10})",
                             R"({"dump": "shift hint"})",
                             R"({"press": "Tutorial"})",
                             R"({"dump": "shift hint closed"})",
                             R"({"down": [540, 900]})",
                             R"({"frames": 1})",
                             R"({"up": true})",
                             R"({"frames": 1})",
                             R"({"dump": "tapped"})"});
  const auto run =
      testing_support::RunGame("--script \"" + (dir / "script.jsonl").string() + "\" --dump \"" +
                                   (dir / "dump.jsonl").string() + "\" --data-dir \"" +
                                   (dir / "data").string() + "\" --seed 1",
                               dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::map<std::string, json> at;
  for (const json& dump : testing_support::ReadDump(dir / "dump.jsonl")) at[dump["label"]] = dump;
  EXPECT_EQ(at["start hint"]["ui"]["firstDragTutorialText"]["text"],
            "Your first race! Tap the screen to start the countdown.");
  EXPECT_EQ(at["start hint"]["game"]["drag"]["state"], "waitingForTap");
  EXPECT_FALSE(at["start hint closed"]["ui"]["firstDragTutorial"]["active"].get<bool>());
  EXPECT_EQ(at["start hint closed"]["game"]["drag"]["state"], "countdown");

  EXPECT_EQ(at["shift hint"]["ui"]["secondDragTutorialText"]["text"],
            "See the green zone? Tap to close this, then tap while the needle is in it to shift "
            "up with a boost!");
  EXPECT_EQ(at["shift hint closed"]["game"]["tutorial"]["frozen"], false);
  EXPECT_EQ(at["shift hint closed"]["game"]["drag"]["player"]["gear"], 1);
  EXPECT_EQ(at["tapped"]["game"]["drag"]["player"]["gear"], 2);
}
