#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "home/TutorialFlags.h"
#include "support/GameProcess.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// The game binary under the scripts of tests/game/scripts, on a save made beforehand: a player
// who has finished the tutorial.
class LeagueScript : public testing::Test {
 protected:
  void Save(const std::map<std::string, int>& ints,
            const std::map<std::string, float>& floats = {}) {
    // An interstitial on every request, so that each one the script closes is sure to show.
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "remote_config.json")
        << R"({"inters_cd": 0, "inters_cd_rv": 0, "inters_uselvls": 1, "inters_level": 0})";
    std::vector<std::string> reports;
    auto store = engine::Preferences::Open(testing_support::StoreFile(dir / "data"), reports);
    for (const char* flag : tl::TutorialFlags::All) store->SetInt(flag, 1);
    for (const auto& [key, value] : ints) store->SetInt(key, value);
    for (const auto& [key, value] : floats) store->SetFloat(key, value);
    ASSERT_TRUE(store->Commit());
  }
  std::map<std::string, json> Run(const std::string& script) {
    return RunFile(TORQUE_SOURCE_DIR "/tests/game/scripts/" + script);
  }
  std::map<std::string, json> Run(const std::vector<std::string>& steps) {
    testing_support::WriteScript(dir / "script.jsonl", steps);
    return RunFile((dir / "script.jsonl").string());
  }
  std::map<std::string, json> RunFile(const std::string& script) {
    const auto run = testing_support::RunGame(
        "--script \"" + script + "\" --dump \"" + (dir / "dump.jsonl").string() +
            "\" --data-dir \"" + (dir / "data").string() + "\" --seed 1",
        dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::map<std::string, json> at;
    for (const json& dump : testing_support::ReadDump(dir / "dump.jsonl")) at[dump["label"]] = dump;
    std::filesystem::remove(dir / "dump.jsonl");
    return at;
  }

  testing_support::TempDir dir;
};

// Rookie's gate level won in a race, Silver opened, back to Rookie and forward again; every
// league keeps its own counters and upgrades, and the game starts again in Silver.
TEST_F(LeagueScript, WinningTheGateOpensSilverAndEachLeagueKeepsItsProgress) {
  // Power enough for the gate's boss: level 12, eleven levels of 12 torque.
  Save({{"CurrentUiLevelRookie", 5},
        {"CurrentLevelRookie", 4},
        {"CurrentUiLevel", 5},
        {"IncomeLevelRookie", 4},
        {"PowerLevelRookie", 12}},
       {{"PowerUpgradeValueRookie", 132}});
  auto at = Run("league_change.txt");
  EXPECT_EQ(at["rookie"]["game"]["level"]["nextLeagueOpen"], 0);
  EXPECT_EQ(at["won"]["game"]["level"]["nextLeagueOpen"], 1);
  EXPECT_EQ(at["won"]["game"]["level"]["local"], 6);

  EXPECT_EQ(at["changing"]["game"]["league"]["name"], "Silver");
  const json& silver = at["silver"]["game"];
  EXPECT_EQ(silver["league"]["index"], 1);
  EXPECT_EQ(silver["drift"]["car"], "ArrowGt");
  EXPECT_EQ(silver["drift"]["arena"], "SilverArena");
  EXPECT_EQ(silver["league"]["opponent"], "RivalSteel");
  EXPECT_FLOAT_EQ(silver["league"]["rewardForWin"].get<float>(), 320);
  EXPECT_FLOAT_EQ(silver["league"]["rewardForLose"].get<float>(), 120);
  EXPECT_FLOAT_EQ(silver["upgrades"]["income"]["cost"].get<float>(), 250);
  EXPECT_EQ(silver["upgrades"]["income"]["level"], 1);
  EXPECT_EQ(silver["level"]["local"], 1);
  EXPECT_EQ(silver["level"]["global"], 6) << "the game-wide count goes on";
  EXPECT_EQ(at["silver"]["ui"]["previousLeagueText"]["text"], "Rookie");
  EXPECT_EQ(at["silver"]["ui"]["nextLeagueText"]["text"], "Gold");

  const json& rookie = at["rookie.again"]["game"];
  EXPECT_EQ(rookie["league"]["name"], "Rookie");
  EXPECT_EQ(rookie["drift"]["car"], "RookieCoupe");
  EXPECT_EQ(rookie["level"]["local"], 6);
  EXPECT_EQ(rookie["level"]["opponent"], 0) << "the boss was the last of five";
  EXPECT_EQ(rookie["upgrades"]["income"]["level"], 4);
  EXPECT_EQ(at["rookie.again"]["ui"]["reachLevelImage"]["active"], false);
  EXPECT_EQ(at["silver.again"]["game"]["drift"]["car"], "ArrowGt");

  at = Run("restart.txt");
  EXPECT_EQ(at["start"]["game"]["league"]["name"], "Silver");
  EXPECT_EQ(at["start"]["game"]["drift"]["car"], "ArrowGt");
}

// The league change darkens the screen frame by frame: the overlay eases to 0.3 alpha over
// 0.5 s (15 frames), the new car and arena load under it, and it eases back out and hides over
// another 15. The race is labelled against the new car once it is in. A finger put down during
// the fade drives nothing while the overlay lies over the track, and drifts once it has gone.
TEST_F(LeagueScript, ALeagueChangeDarkensTheScreenAndRelabelsTheRaceAgainstTheNewCar) {
  Save({{"IsNextLeagueOpenRookie", 1}});
  // No interstitial over the change: the overlay alone lies between the finger and the track.
  std::filesystem::remove(dir / "data" / "remote_config.json");
  std::vector<std::string> steps = {R"({"frames": 10})", R"({"press": "tapToStart"})",
                                    R"({"seconds": 2})", R"({"dump": "rookie"})",
                                    R"({"press": "nextLeague"})"};
  constexpr int kFrames = 36;
  constexpr int kFingerDown = 3;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (frame == kFingerDown) steps.push_back(R"({"down": [540, 900]})");
    steps.push_back(R"({"dump": "f)" + std::to_string(frame) + R"("})");
    steps.push_back(R"({"frames": 1})");
  }
  auto at = Run(steps);
  EXPECT_EQ(at["rookie"]["ui"]["raceDifficultyText"]["text"], "CHALLENGE!");
  const auto alpha = [](float t) { return 0.3f * (1 - (1 - t) * (1 - t)); };  // out-quad
  int hiddenAt = -1;
  for (int frame = 0; frame < kFrames; ++frame) {
    SCOPED_TRACE(frame);
    const json& dump = at["f" + std::to_string(frame)];
    const json& overlay = dump["ui"]["loadEnvironmentImage"];
    // The press's frame took the first step: this dump is that many steps in.
    const int step = frame + 1;
    if (step <= 15) {
      EXPECT_TRUE(overlay["active"].get<bool>());
      EXPECT_NEAR(overlay["colour"][3].get<float>(), alpha(step / 15.0f), 1e-4f);
    } else if (step < 30) {
      EXPECT_TRUE(overlay["active"].get<bool>());
      EXPECT_NEAR(overlay["colour"][3].get<float>(), 0.3f - alpha((step - 15) / 15.0f), 1e-4f);
    } else {
      EXPECT_FALSE(overlay["active"].get<bool>());
      if (hiddenAt < 0) hiddenAt = frame;
    }
    // The car changes at the darkest frame, and the label with it.
    const bool silverCar = step >= 15;
    EXPECT_EQ(dump["game"]["drift"]["car"], silverCar ? "ArrowGt" : "RookieCoupe");
    if (silverCar) {
      EXPECT_EQ(dump["ui"]["raceDifficultyText"]["text"], "CHALLENGE!") << "420 against 380";
    }
    if (frame >= kFingerDown && overlay["active"].get<bool>()) {
      EXPECT_EQ(dump["game"]["drift"]["accelerating"], false) << "held under the overlay";
    }
  }
  ASSERT_EQ(hiddenAt, 29);
  EXPECT_EQ(at["f30"]["game"]["drift"]["accelerating"], true)
      << "the finger still down drifts from the first frame without the overlay";
}

// Each boost pays for exactly 600 frames (20 s at 30 fps) and adds a nitro charge; the
// countdown reads "20.0 s" at the start and turns red at "5.0 s"; the income boost doubles the
// income of a drift tick; under the tire boost the held finger never trips the limiter.
TEST_F(LeagueScript, EachBoostRunsExactly600FramesWithItsCountdownAndPaysItsFactor) {
  Save({});
  auto at = Run("boosts.txt");
  const json& home = at["home"];
  const json& start = at["income.start"];
  EXPECT_EQ(start["ui"]["IncomeReward.timerText"]["text"], "20.0 s");
  EXPECT_EQ(start["game"]["nitro"], home["game"]["nitro"].get<int>() + 1);
  EXPECT_FLOAT_EQ(start["game"]["earnings"]["income"].get<float>(),
                  2 * home["game"]["earnings"]["income"].get<float>());
  EXPECT_EQ(at["income.5.1"]["ui"]["IncomeReward.timerText"]["colour"], json::array({1, 1, 1, 1}));
  EXPECT_EQ(at["income.5.0"]["ui"]["IncomeReward.timerText"]["text"], "5.0 s");
  EXPECT_EQ(at["income.5.0"]["ui"]["IncomeReward.timerText"]["colour"], json::array({1, 0, 0, 1}));
  EXPECT_EQ(at["income.5.0"]["frame"].get<int>() - start["frame"].get<int>(), 450);
  EXPECT_EQ(at["income.over"]["frame"].get<int>() - start["frame"].get<int>(), 600);
  EXPECT_FLOAT_EQ(at["income.over"]["game"]["earnings"]["income"].get<float>(),
                  home["game"]["earnings"]["income"].get<float>());

  EXPECT_EQ(at["speed.over"]["frame"].get<int>() - at["speed.start"]["frame"].get<int>(), 600);
  EXPECT_EQ(at["speed.start"]["game"]["nitro"], home["game"]["nitro"].get<int>() + 2);

  EXPECT_EQ(at["tire.over"]["frame"].get<int>() - at["tire.start"]["frame"].get<int>(), 600);
  EXPECT_EQ(at["tire.start"]["game"]["nitro"], home["game"]["nitro"].get<int>() + 3);
  for (int second = 1; second < 20; ++second) {
    const json& held = at["tire.held." + std::to_string(second)]["game"];
    EXPECT_EQ(held["drift"]["accelerating"], true) << second;
    EXPECT_EQ(held["limiter"]["ready"], true) << second;
    EXPECT_LT(held["limiter"]["value"].get<float>(), 0.1f) << second;
  }
  EXPECT_TRUE(at.contains("tire.tripped")) << "after the boost the same hold trips the limiter";
}

}  // namespace
