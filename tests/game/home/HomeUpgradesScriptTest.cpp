#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A new player's first session from a script: the first race (won), then each upgrade bought
// with money, the power upgrade once more through the rewarded test advertisement, the next
// race set up; then the game started again on the same save.
TEST(HomeUpgradesScript, EachPurchaseRaisesItsPriceItsSavedValuesAndWhatTheyDrive) {
  testing_support::TempDir dir;
  const fs::path scripts = fs::path(TORQUE_SOURCE_DIR) / "tests/game/scripts";
  const auto play = [&](const char* script, const char* dump) {
    return testing_support::RunGame("--script \"" + (scripts / script).string() + "\" --dump \"" +
                                        (dir / dump).string() + "\" --data-dir \"" +
                                        (dir / "data").string() + "\" --seed 1",
                                    dir.path());
  };
  const auto session = play("home_upgrades.jsonl", "session.jsonl");
  ASSERT_EQ(session.exitCode, 0) << session.errors;
  const auto restart = play("home_upgrades_restart.jsonl", "restart.jsonl");
  ASSERT_EQ(restart.exitCode, 0) << restart.errors;
  std::map<std::string, json> game;
  std::map<std::string, json> prefs;
  for (const char* dump : {"session.jsonl", "restart.jsonl"}) {
    for (auto& snapshot : testing_support::ReadDump(dir / dump)) {
      game[snapshot["label"]] = snapshot["game"];
      prefs[snapshot["label"]] = snapshot["prefs"];
    }
  }
  ASSERT_EQ(game.size(), 10u);

  const json league =
      json::parse(std::ifstream(fs::path(TORQUE_SOURCE_DIR) / "content/leagues/rookie.json"));
  const float base = league["baseValue"];
  const float increase = league["upgradeIncrease"];
  const float power = league["powerIncreaseValue"];
  const float income = league["incomeIncreaseValue"];
  const auto upgrade = [&](const char* label, const char* name) {
    return game[label]["upgrades"][name];
  };
  const auto money = [&](const char* label) { return game[label]["money"]["real"].get<float>(); };

  // A fresh save: every upgrade at level 1 and the league's base price, nothing saved yet.
  for (const char* name : {"power", "income", "tire"}) {
    EXPECT_EQ(upgrade("fresh", name), (json{{"level", 1}, {"cost", base}, {"value", 0}})) << name;
  }
  EXPECT_FALSE(prefs["fresh"].contains("PowerCostRookie"));
  EXPECT_EQ(game["fresh"]["nitro"], 3);

  // With money, one level each: the price rises by the league's increase, saved under the
  // league's name.
  EXPECT_FLOAT_EQ(money("power"), money("home") - base);
  EXPECT_EQ(upgrade("power", "power"),
            (json{{"level", 2}, {"cost", base + increase}, {"value", power}}));
  EXPECT_EQ(prefs["power"]["PowerCostRookie"], base + increase);
  EXPECT_EQ(prefs["power"]["PowerLevelRookie"], 2);
  EXPECT_EQ(prefs["power"]["PowerUpgradeValueRookie"], power);
  EXPECT_EQ(prefs["power"]["PowerUpgradeMaxSpeedValueRookie"], 1);
  EXPECT_NEAR(prefs["power"]["PowerUpgradeCircularMovementSpeedRookie"].get<double>(), 0.01, 1e-6);
  EXPECT_EQ(upgrade("power", "income")["level"], 1);

  EXPECT_FLOAT_EQ(money("income"), money("power") - base);
  EXPECT_EQ(upgrade("income", "income"),
            (json{{"level", 2}, {"cost", base + increase}, {"value", income}}));
  EXPECT_EQ(prefs["income"]["IncomeCostRookie"], base + increase);
  EXPECT_EQ(prefs["income"]["IncomeLevelRookie"], 2);
  EXPECT_EQ(game["income"]["earnings"]["income"].get<float>(),
            game["home"]["earnings"]["income"].get<float>() + income)
      << "each drift sample pays the income level";

  EXPECT_FLOAT_EQ(money("tire"), money("earned") - base);
  EXPECT_EQ(upgrade("tire", "tire")["cost"], base + increase);
  EXPECT_NEAR(prefs["tire"]["TireUpgradeValueRookie"].get<double>(), 0.002, 1e-7);
  EXPECT_EQ(prefs["tire"]["TireLevelRookie"], 2);
  // The first car's limiter: fill 0.6, drain 1.0, 0.005 a frame; the tire value slows both.
  EXPECT_NEAR(game["home"]["limiter"]["fillStep"].get<double>(), 0.6 * 0.005, 1e-7);
  EXPECT_NEAR(game["tire"]["limiter"]["fillStep"].get<double>(), 0.598 * 0.005, 1e-7);
  EXPECT_NEAR(game["tire"]["limiter"]["drainStep"].get<double>(), 0.998 * 0.005, 1e-7);

  // Short of the next power price: the advertisement pays the level and a nitro charge.
  EXPECT_LT(money("tire"), base + increase);
  EXPECT_EQ(money("rewarded"), money("tire"));
  EXPECT_EQ(upgrade("rewarded", "power"),
            (json{{"level", 3}, {"cost", base + 2 * increase}, {"value", 2 * power}}));
  EXPECT_EQ(game["rewarded"]["nitro"], game["tire"]["nitro"].get<int>() + 1);

  // The next race drives with the bought torque and top speeds (1.5 km/h a power level).
  const json& first = game["firstRace"]["drag"]["player"];
  const json& next = game["nextRace"]["drag"]["player"];
  EXPECT_EQ(next["torque"].get<float>(), first["torque"].get<float>() + 2 * power);
  EXPECT_NEAR(next["topSpeed"].get<double>() - first["topSpeed"].get<double>(), 2 * 1.5 / 5, 1e-5);

  // Started again: everything bought is still there, the tire value in force from the start.
  for (const char* name : {"power", "income", "tire"}) {
    EXPECT_EQ(upgrade("restart", name), upgrade("nextRace", name)) << name;
  }
  EXPECT_EQ(game["restart"]["limiter"]["tire"], game["tire"]["limiter"]["tire"]);
  EXPECT_EQ(game["restart"]["limiter"]["fillStep"], game["tire"]["limiter"]["fillStep"]);
  EXPECT_EQ(game["restart"]["nitro"], game["rewarded"]["nitro"]);
}

}  // namespace
