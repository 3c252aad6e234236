#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "boot/GameComponents.h"
#include "economy/League.h"
#include "engine/ContentError.h"
#include "engine/ContentLoader.h"
#include "engine/Prefab.h"
#include "support/TempDir.h"

namespace {

// The authored league with one field changed, read as the game reads its leagues.
struct LeagueContent : testing::Test {
  testing_support::TempDir dir;
  engine::ComponentRegistry registry;
  nlohmann::json authored;
  void SetUp() override {
    std::filesystem::copy(TORQUE_SOURCE_DIR "/content", dir / "content",
                          std::filesystem::copy_options::recursive);
    authored = nlohmann::json::parse(std::ifstream(dir / "content/leagues/rookie.json"));
    tl::RegisterGameComponents(registry);
  }
  // The content error reading the league with `field` set to `value`; empty when it reads.
  std::string ErrorWith(const std::string& field, const nlohmann::json& value) {
    const auto file = dir / "content/leagues/rookie.json";
    nlohmann::json league = authored;
    league[field] = value;
    std::ofstream(file) << league.dump(2);
    engine::ContentLoader content(dir / "content");
    const engine::PrefabLoader prefabs(content, registry);
    try {
      tl::League::Read(content.Load("leagues/rookie.json"), prefabs);
    } catch (const engine::ContentError& error) {
      return error.what();
    }
    return "";
  }
};

TEST_F(LeagueContent, LimitsThatWouldBreakPlayLaterAreErrorsAtStart) {
  struct Case {
    const char* field;
    nlohmann::json value;
    std::string message;
  };
  const Case cases[] = {
      {"allDragEnvironments", nlohmann::json::array(),
       "allDragEnvironments: a league needs a drag strip to race on"},
      {"rewardForLose", -1, "rewardForLose: must be between 0.0 and 1000000000.0, got -1"},
      {"rewardForWin", -120, "rewardForWin: must be between 0.0 and 1000000000.0, got -120"},
      {"baseValue", -50, "baseValue: must be between 0 and 1000000000, got -50"},
      {"upgradeIncrease", -40, "upgradeIncrease: must be between 0 and 1000000000, got -40"},
      {"incomeIncreaseValue", -1, "incomeIncreaseValue: must be between 0 and 1000000000, got -1"},
      // A price must buy something, and must survive the shop's trip through a float.
      {"allTuningPrice", {150, -5000}, "allTuningPrice[1]: must be between 0 and 1000000000"},
      {"allTuningPrice", {2147483647}, "allTuningPrice[0]: must be between 0 and 1000000000"},
      // The name ends every saved key of the league.
      {"nameLeague", std::string("Roo\0kie", 7),
       "nameLeague: a league name cannot hold a control character or NUL byte"},
      {"levelToUpLeague", 0, "levelToUpLeague: must be 1 or more"},
      {"allTuningPrice", nlohmann::json::array(),
       "allTuningPrice: a league needs the prices of its tuning items"},
      // A path that is wrong names the league's file and field as well as the path.
      {"carModel", "../outside.json",
       "carModel: ../outside.json: resource path leaves the content folder"},
      {"allDragEnvironments",
       {"tracks/sunset_strip.json", "tracks/missing.json"},
       "allDragEnvironments[1]: " + (dir / "content/tracks/missing.json").generic_string() +
           ": file not found"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorWith(c.field, c.value);
    EXPECT_NE(error.find((dir / "content/leagues/rookie.json").generic_string() + ": " + c.message),
              std::string::npos)
        << c.field << " = " << c.value << ": " << error;
  }
  EXPECT_EQ(ErrorWith("rewardForLose", 0), "");
  EXPECT_EQ(ErrorWith("levelToUpLeague", 1), "");
}

}  // namespace
