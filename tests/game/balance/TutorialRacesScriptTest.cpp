#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/ScriptedGame.h"

namespace {

// A new player's first two races through the game binary, played by the best shifter (a
// flying start in the green, nitro, every shift at the marked point) and by a late one (every
// shift at the green's far end): the first, against the tutorial's strong opponent, is lost
// either way; the second, after the first power level, is won either way.
TEST(TutorialRacesScript, TheFirstRaceIsLostAndTheSecondWonHoweverWellOrLateTheShifts) {
  for (const char* script : {"tutorial_races_best.jsonl", "tutorial_races_late.jsonl"}) {
    SCOPED_TRACE(script);
    testing_support::ScriptedGame game;
    auto at = game.Play(script);
    ASSERT_TRUE(at.count("firstResult") && at.count("secondResult"));
    const nlohmann::json& first = at["firstResult"]["game"]["drag"];
    const nlohmann::json& second = at["secondResult"]["game"]["drag"];
    EXPECT_GT(first["playerTime"].get<float>(), first["aiTime"].get<float>());
    EXPECT_LE(second["playerTime"].get<float>(), second["aiTime"].get<float>());
    // Each tap of both races shifted: all six gears were driven.
    for (int race = 0; race < 2; ++race) {
      for (int shift = 1; shift <= 5; ++shift) {
        const std::string label =
            (race == 0 ? "firstShift" : "secondShift") + std::to_string(shift);
        EXPECT_EQ(at[label]["game"]["drag"]["player"]["gear"], shift + 1) << label;
      }
    }
    EXPECT_EQ(at["secondResult"]["game"]["upgrades"]["power"]["level"], 2);
  }
}

}  // namespace
