#include <gtest/gtest.h>

#include <climits>
#include <variant>

#include "engine/Preferences.h"
#include "home/SavedValueRules.h"
#include "support/GameProcess.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadDump;
using testing_support::RunGame;
using testing_support::WriteScript;

using Stored = std::variant<int, float>;

void Save(const fs::path& dataDir, const std::map<std::string, Stored>& values) {
  fs::create_directories(dataDir);
  std::vector<std::string> reports;
  auto store = engine::Preferences::Open(testing_support::StoreFile(dataDir), reports);
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      store->SetInt(key, *i);
    } else {
      store->SetFloat(key, std::get<float>(value));
    }
  }
  store->Commit();
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A save edited, copied from an old version or damaged: every value out of its range is named
// once, the store as it was is kept, and the game plays on the nearest value it can, through
// the binary. An upgrade at the top level buys nothing more, and the drift plays on at it.
TEST(SavedValues, ValuesOutOfRangeAreReportedOnceKeptAndPlayedOnTheirNearestValue) {
  testing_support::TempDir dir;
  const fs::path data = dir / "data";
  testing_support::SaveFinishedTutorial(data);
  struct Case {
    const char* key;
    Stored held;
    nlohmann::json nearest;
  };
  const Case cases[] = {
      {"CurrentLevelRookie", 99, 4},  // past the league's five opponents
      {"CurrentLevelSilver", -1, 0},
      {"PowerCostRookie", -1'000'000.f, 0.0},
      {"CurrentLeague", INT_MAX, 0},  // no league but the first is open
      {"money", -5.f, 0.0},
      {"PowerLevelRookie", INT_MAX, tl::SavedValueRules::kMaxCount},
      {"PowerUpgradeMaxSpeedValueRookie", INT_MAX, tl::SavedValueRules::kMaxCount},
      {"NitroCount", INT_MIN, 0},
      {"CurrentUiLevel", INT_MIN, 1},
      {"VirtualAmount", -7, 0},
      {"IsNextLeagueOpenRookie", 5, 0},  // only a 1 opens the gate
  };
  std::map<std::string, Stored> values;
  for (const Case& c : cases) values[c.key] = c.held;
  Save(data, values);

  const fs::path script = dir / "script.txt";
  WriteScript(script, {R"({"frames": 5})", R"({"dump": "start"})", R"({"press": "tapToStart"})",
                       R"({"seconds": 1.5})", R"({"press": "PowerUpgrade.upgradeButton"})",
                       R"({"dump": "bought"})", R"({"down": [540, 600]})", R"({"seconds": 3})",
                       R"({"dump": "drifted"})"});
  const fs::path dump = dir / "dump.jsonl";
  const std::string arguments = "--script \"" + script.string() + "\" --dump \"" + dump.string() +
                                "\" --data-dir \"" + data.string() + "\"";
  const auto run = RunGame(arguments, dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto snapshots = ReadDump(dump);
  ASSERT_EQ(snapshots.size(), 3u);
  const nlohmann::json& prefs = snapshots[0]["prefs"];
  for (const Case& c : cases) {
    EXPECT_EQ(Count(run.errors, "key \"" + std::string(c.key) + "\" holds"), 1u) << c.key << "\n"
                                                                                 << run.errors;
    EXPECT_EQ(prefs[c.key], c.nearest) << c.key;
  }
  EXPECT_EQ(snapshots[0]["game"]["league"]["index"], 0);
  EXPECT_EQ(snapshots[0]["game"]["level"]["opponent"], 4);
  EXPECT_NE(run.errors.find("\"PowerCostRookie\" holds -1000000.0, outside its range (a finite "
                            "number from 0.0); the game plays on 0.0; the store as it was is "
                            "kept at "),
            std::string::npos)
      << run.errors;
  // The kept copy holds the save as it was.
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.path().filename().string().starts_with("prefs.sqlite.kept-"))
      kept.push_back(entry.path());
  }
  ASSERT_EQ(kept.size(), 1u);
  std::vector<std::string> reports;
  EXPECT_EQ(engine::Preferences::Open(kept[0], reports)->GetInt("CurrentLevelRookie"), 99);

  const nlohmann::json& bought = snapshots[1]["game"];
  // The top level is the last: the press buys nothing.
  EXPECT_EQ(bought["upgrades"]["power"]["level"], tl::SavedValueRules::kMaxCount);
  EXPECT_EQ(snapshots[1]["ui"]["PowerUpgrade.cost"]["text"], "MAX");
  EXPECT_EQ(bought["money"]["real"], 0.0);
  EXPECT_GT(snapshots[2]["game"]["money"]["real"].get<double>(), 0.0) << "the drift earned nothing";

  // Repaired once: the next start has nothing to say.
  const auto again = RunGame(arguments, dir.path());
  ASSERT_EQ(again.exitCode, 0) << again.errors;
  EXPECT_EQ(again.errors.find("outside its range"), std::string::npos) << again.errors;
}

// The rules run on any store, without the game: a save brought in from elsewhere is checked as
// the game's own is. The league index may reach only the leagues whose gates are all open.
TEST(SavedValues, TheLeagueIndexStaysWithinTheLeaguesOpened) {
  testing_support::TempDir dir;
  const tl::SavedValueRules rules({{"A", 2, 10, 5}, {"B", 3, 20, 5}, {"C", 1, 30, 5}}, {"Hood"});
  struct Case {
    int gateA;
    int gateB;
    int league;
    int nearest;  // -1: in range
  };
  const Case cases[] = {
      {0, 0, 1, 0},  {1, 0, 1, -1}, {1, 0, 2, 1},
      {1, 1, 2, -1}, {1, 1, 99, 2}, {0, 1, 2, 0},  // a gate behind a closed one opens nothing
      {1, 1, -3, 0},
  };
  int index = 0;
  for (const Case& c : cases) {
    std::vector<std::string> reports;
    auto store = engine::Preferences::Open(dir / (std::to_string(index++) + ".sqlite"), reports);
    store->SetInt("IsNextLeagueOpenA", c.gateA);
    store->SetInt("IsNextLeagueOpenB", c.gateB);
    store->SetInt("CurrentLeague", c.league);
    const auto findings = rules.Check(*store);
    SCOPED_TRACE("gates " + std::to_string(c.gateA) + std::to_string(c.gateB) + ", league " +
                 std::to_string(c.league));
    if (c.nearest < 0) {
      EXPECT_TRUE(findings.empty());
      continue;
    }
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].key, "CurrentLeague");
    EXPECT_EQ(std::get<int>(findings[0].nearest), c.nearest);
    EXPECT_EQ(store->GetInt("CurrentLeague"), c.league) << "a check changes nothing";
  }
}

// Each league's keys follow its own limits: its opponents, and a pending reward no larger than
// the largest one a race pays.
TEST(SavedValues, EachLeagueHasItsOwnLimits) {
  testing_support::TempDir dir;
  const tl::SavedValueRules rules({{"A", 2, 10, 5}, {"B", 3, 20, 5}}, {"Hood"});
  std::vector<std::string> reports;
  auto store = engine::Preferences::Open(dir / "prefs.sqlite", reports);
  store->SetInt("CurrentLevelA", 2);
  store->SetInt("CurrentLevelB", 2);
  store->SetFloat("PendingReward", 1e9f);
  store->SetInt("HoodBIsOpen", 7);
  store->SetFloat("TireUpgradeValueA", 5e9f);
  store->SetString("PowerLevelA", "high");  // the store's to report: another type
  const auto findings = rules.Repair(*store, reports);
  ASSERT_EQ(findings.size(), 4u);
  EXPECT_EQ(store->GetInt("CurrentLevelA"), 1);
  EXPECT_EQ(store->GetInt("CurrentLevelB"), 2);
  EXPECT_EQ(store->GetFloat("PendingReward"), 20.f);
  EXPECT_EQ(store->GetInt("HoodBIsOpen"), 0);
  EXPECT_EQ(store->GetFloat("TireUpgradeValueA"), tl::SavedValueRules::kMaxUpgradeValue);
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_NE(reports[0].find("key \"PendingReward\" holds"), std::string::npos) << reports[0];
  EXPECT_TRUE(rules.Check(*store).empty());
}

}  // namespace
