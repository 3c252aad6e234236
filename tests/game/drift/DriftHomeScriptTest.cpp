#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "support/GameProcess.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The home screen played from a script: tap to start, hold off the UI through a limiter trip
// and its re-arm, release and wait for the last coin.
TEST(DriftHomeScript, HoldingThroughATripEarnsTheLeaguesIncomeCoinByCoin) {
  testing_support::TempDir dir;
  const fs::path script = fs::path(TORQUE_SOURCE_DIR) / "tests/game/scripts/drift_home.txt";
  const auto run = testing_support::RunGame("--script \"" + script.string() + "\" --dump \"" +
                                                (dir / "dump.jsonl").string() + "\" --data-dir \"" +
                                                (dir / "data").string() + "\" --seed 1",
                                            dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::map<std::string, nlohmann::json> dump;
  std::map<std::string, double> time;
  for (auto& snapshot : testing_support::ReadDump(dir / "dump.jsonl")) {
    dump[snapshot["label"]] = snapshot["game"];
    time[snapshot["label"]] = snapshot["time"];
  }
  ASSERT_EQ(dump.size(), 11u);

  // A fresh install: no upgrade, boost or tuning part, so a second earns the league's base.
  const auto league = nlohmann::json::parse(
      std::ifstream(fs::path(TORQUE_SOURCE_DIR) / "content/leagues/rookie.json"));
  const float income = league["incomeBaseValue"].get<float>();
  const int perCoin = static_cast<int>(income);
  ASSERT_GT(perCoin, 0);
  EXPECT_EQ(dump["start"]["earnings"]["income"], income);
  EXPECT_EQ(dump["start"]["money"]["real"], 0);
  EXPECT_EQ(dump["start"]["drift"]["rpm"], 900);
  EXPECT_EQ(dump["start"]["circle"]["radius"], 3.75);

  EXPECT_EQ(dump["pressed"]["drift"]["accelerating"], true);
  EXPECT_GT(dump["pressed"]["drift"]["rpm"], 900);

  // The trip leaves the drift at once although the finger stays down.
  EXPECT_GT(dump["tripped"]["limiter"]["value"], 0.98);
  EXPECT_EQ(dump["tripped"]["limiter"]["ready"], false);
  EXPECT_EQ(dump["tripped"]["drift"]["accelerating"], false);
  EXPECT_EQ(dump["tripped.held"]["drift"]["accelerating"], false);
  EXPECT_LT(dump["tripped.held"]["limiter"]["value"], dump["tripped"]["limiter"]["value"]);

  // Drained to empty, it re-arms and the held finger drifts again without a new press.
  EXPECT_EQ(dump["rearmed"]["limiter"]["value"], 0);
  EXPECT_EQ(dump["rearmed"]["drift"]["accelerating"], true);
  EXPECT_EQ(dump["rearmed.held"]["drift"]["accelerating"], true);
  EXPECT_GT(dump["rearmed.held"]["limiter"]["value"], 0);
  EXPECT_EQ(dump["released"]["drift"]["accelerating"], false);

  // Every coin carries the whole income; after the release every earned coin is either in the
  // wallet or still in the air, and they land one at a time.
  auto earned = [&](const std::string& label) {
    return dump[label]["money"]["real"].get<float>() +
           static_cast<float>(perCoin * dump[label]["coinsInFlight"].get<int>());
  };
  const float total = earned("released");
  float previous = dump["released"]["money"]["real"];
  for (const char* label : {"wait.1", "wait.2", "wait.3", "wait.4"}) {
    const float balance = dump[label]["money"]["real"];
    EXPECT_EQ(earned(label), total) << label;
    EXPECT_EQ(std::fmod(balance, static_cast<float>(perCoin)), 0) << label;
    EXPECT_LE(balance - previous, static_cast<float>(perCoin)) << label;
    previous = balance;
  }
  EXPECT_EQ(dump["wait.4"]["coinsInFlight"], 0);
  EXPECT_EQ(dump["wait.4"]["money"]["real"], total);

  // One coin for each sample a drift covered: a drift of t seconds covers floor(t) or ceil(t) of
  // the once-a-second samples. Just after the trip the first drift's coins are all earned.
  auto covers = [](double seconds, float coins) {
    return coins >= std::floor(seconds) && coins <= std::ceil(seconds);
  };
  const double first = time["tripped"] - time["pressed"] + 1.0 / 30;
  const double second = time["released"] - time["rearmed"];
  const float firstCoins = earned("tripped.held") / static_cast<float>(perCoin);
  const float secondCoins = total / static_cast<float>(perCoin) - firstCoins;
  EXPECT_TRUE(covers(first, firstCoins)) << first << " s, " << firstCoins << " coins";
  EXPECT_TRUE(covers(second, secondCoins)) << second << " s, " << secondCoins << " coins";
  EXPECT_GE(secondCoins, 2);
}

// A finger held on the test advertisement (a rewarded one, asked for by the income boost) does
// not reach the drift car: no revs, no drift, no money while the advertisement is open. Closed,
// the same finger drives the car again.
TEST(DriftHomeScript, AFingerOnAnOpenAdvertisementNeverReachesTheCar) {
  testing_support::TempDir dir;
  testing_support::SaveFinishedTutorial(dir / "data");
  testing_support::WriteScript(
      dir / "script.jsonl",
      {R"({"frames": 10})", R"({"press": "tapToStart"})", R"({"seconds": 2})",
       R"({"press": "x2IncomeButton"})", R"({"until": "adOverlay", "timeout": 3})",
       R"({"dump": "open"})", R"({"down": [540, 900]})", R"({"seconds": 3})", R"({"dump": "held"})",
       R"({"up": true})", R"({"frames": 1})", R"({"until": "adOverlayCloseButton", "timeout": 30})",
       R"({"press": "adOverlayCloseButton"})", R"({"down": [540, 900]})", R"({"seconds": 1})",
       R"({"dump": "closed"})"});
  const auto run =
      testing_support::RunGame("--script \"" + (dir / "script.jsonl").string() + "\" --dump \"" +
                                   (dir / "dump.jsonl").string() + "\" --data-dir \"" +
                                   (dir / "data").string() + "\" --seed 1",
                               dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::map<std::string, nlohmann::json> at;
  for (auto& snapshot : testing_support::ReadDump(dir / "dump.jsonl")) {
    at[snapshot["label"]] = snapshot;
  }
  const nlohmann::json& held = at["held"];
  EXPECT_TRUE(held["ui"]["adOverlay"]["active"].get<bool>());
  EXPECT_EQ(held["game"]["drift"]["accelerating"], false);
  EXPECT_FLOAT_EQ(held["game"]["drift"]["rpm"].get<float>(), 900);
  EXPECT_EQ(held["game"]["coinsInFlight"], 0);
  EXPECT_EQ(held["game"]["money"], at["open"]["game"]["money"]) << "nothing earned under it";
  EXPECT_EQ(at["closed"]["game"]["drift"]["accelerating"], true);
}

// A boost pressed straight after an advertisement closed, while the next one still loads: no
// advertisement opens and no boost starts, and for 2 s (60 frames) a line says the video is
// loading.
TEST(DriftHomeScript, ARewardedButtonPressedWithNoAdvertisementReadySaysItIsLoading) {
  testing_support::TempDir dir;
  testing_support::SaveFinishedTutorial(dir / "data");
  testing_support::WriteScript(
      dir / "script.jsonl",
      {R"({"frames": 10})", R"({"press": "tapToStart"})", R"({"seconds": 2})",
       R"({"dump": "home"})", R"({"press": "x2IncomeButton"})",
       R"({"until": "adOverlayCloseButton", "timeout": 30})",
       R"({"press": "adOverlayCloseButton"})", R"({"press": "maxSpeedButton"})",
       R"({"dump": "refused"})", R"({"frames": 59})", R"({"dump": "last"})", R"({"frames": 1})",
       R"({"dump": "gone"})"});
  const auto run =
      testing_support::RunGame("--script \"" + (dir / "script.jsonl").string() + "\" --dump \"" +
                                   (dir / "dump.jsonl").string() + "\" --data-dir \"" +
                                   (dir / "data").string() + "\" --seed 1",
                               dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::map<std::string, nlohmann::json> at;
  for (auto& snapshot : testing_support::ReadDump(dir / "dump.jsonl")) {
    at[snapshot["label"]] = snapshot;
  }
  EXPECT_FALSE(at["home"]["ui"]["adLoadingNotice"]["active"].get<bool>());
  const nlohmann::json& refused = at["refused"];
  EXPECT_FALSE(refused["ui"]["adOverlay"]["active"].get<bool>()) << "no advertisement opened";
  EXPECT_EQ(refused["game"]["boosts"]["speed"]["remaining"], 0);
  EXPECT_TRUE(refused["ui"]["adLoadingNotice"]["active"].get<bool>());
  EXPECT_EQ(refused["ui"]["adLoadingNoticeText"]["text"], "Video loading, try again in a moment");
  EXPECT_TRUE(at["last"]["ui"]["adLoadingNotice"]["active"].get<bool>());
  EXPECT_FALSE(at["gone"]["ui"]["adLoadingNotice"]["active"].get<bool>());
}

// A press that begins on a button is the button's to its end: slid off onto the track it never
// revs, drifts or fills the limiter, and it buys nothing (released off the button). The next
// press on the track drifts.
TEST(DriftHomeScript, APressBegunOnAButtonNeverDriftsAfterSlidingOffIt) {
  testing_support::TempDir dir;
  testing_support::SaveFinishedTutorial(dir / "data");
  testing_support::WriteScript(
      dir / "script.jsonl",
      {R"({"frames": 10})", R"({"press": "tapToStart"})", R"({"seconds": 2})",
       R"({"down": [540, 1530]})", R"({"frames": 2})", R"({"move": [540, 900]})",
       R"({"seconds": 3})", R"({"dump": "slid"})", R"({"up": true})", R"({"frames": 1})",
       R"({"down": [540, 900]})", R"({"seconds": 1})", R"({"dump": "track"})"});
  const auto run =
      testing_support::RunGame("--script \"" + (dir / "script.jsonl").string() + "\" --dump \"" +
                                   (dir / "dump.jsonl").string() + "\" --data-dir \"" +
                                   (dir / "data").string() + "\" --seed 1",
                               dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::map<std::string, nlohmann::json> at;
  for (auto& snapshot : testing_support::ReadDump(dir / "dump.jsonl")) {
    at[snapshot["label"]] = snapshot["game"];
  }
  EXPECT_EQ(at["slid"]["drift"]["accelerating"], false);
  EXPECT_FLOAT_EQ(at["slid"]["drift"]["rpm"].get<float>(), 900);
  EXPECT_EQ(at["slid"]["limiter"]["value"], 0);
  EXPECT_EQ(at["slid"]["upgrades"]["power"]["level"], 1) << "pressed on the power upgrade";
  EXPECT_EQ(at["track"]["drift"]["accelerating"], true);
}

}  // namespace
