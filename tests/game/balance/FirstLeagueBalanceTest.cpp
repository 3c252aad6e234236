#include <gtest/gtest.h>

#include "Playthrough.h"

namespace {

using playthrough::PlayerProfile;
using playthrough::Playthrough;
using playthrough::ShiftStyle;

const char* const kContent = TORQUE_SOURCE_DIR "/content";

// In the first league, at every power level a player has there (the late shifter reaches some
// twenty), shifting at the marked point beats the earliest shift and the green's far edge by
// 0.3 s, and a clear miss of both zones is slower too.
TEST(FirstLeagueBalance, TheMarkedShiftPointIsTheFastestAtEveryPower) {
  for (int power : {1, 4, 8, 12, 16, 20}) {
    SCOPED_TRACE(power);
    const auto time = [&](const char* style) {
      playthrough::RaceSetup setup;
      setup.powerLevel = power;
      setup.style = ShiftStyle::Parse(style);
      const playthrough::RaceResult race = Playthrough::Race(kContent, setup);
      EXPECT_TRUE(race.finished) << style;
      return race.playerSeconds;
    };
    const float ideal = time("ideal");
    EXPECT_GE(time("early") - ideal, 0.3f);
    EXPECT_GE(time("far") - ideal, 0.3f);
    EXPECT_GT(time("outside"), ideal);
  }
}

// The good shifter from a fresh save through the first league: the tutorial's first race is
// lost by the best play there is, the second (after the first upgrade) won, and the gate won.
TEST(FirstLeagueBalance, TheBestPlayLosesTheFirstRaceWinsTheSecondAndTheGate) {
  const auto record =
      Playthrough(kContent, {"good shifter", ShiftStyle::Best(), false, {}}, 60).Run(1);
  ASSERT_EQ(record.leagues.size(), 1u) << record.problem;
  const auto& rookie = record.leagues.front();
  ASSERT_GE(rookie.races.size(), 2u);
  EXPECT_FALSE(rookie.races[0].won) << rookie.races[0].playerSeconds;
  EXPECT_EQ(rookie.races[0].aiTorque, 400);
  EXPECT_TRUE(rookie.races[1].won);
  EXPECT_EQ(rookie.races[1].aiTorque, 90);
  EXPECT_GE(rookie.gateAtMinutes, 0);
  EXPECT_EQ(rookie.won, 5);
}

// Whoever shifts anywhere in the green or red band wins the second race, with nitro or not;
// and after each hint of the first race closes, the needle stays in the green for 0.5 s (seen
// by a player who shifts only at the green's far edge). A hint that comes again in the same
// gear is the tutorial re-arming while the needle is still green, half a second on.
TEST(FirstLeagueBalance, AnyBandShifterWinsTheSecondRaceAndEachHintLeavesHalfASecond) {
  for (const char* second : {"near", "ideal", "far", "redlow", "redhigh", "redlow+nitro",
                             "redhigh+nitro", "far+start+nitro"}) {
    SCOPED_TRACE(second);
    PlayerProfile player{"band shifter", ShiftStyle::Parse(second), false, ShiftStyle::Late()};
    const auto record = Playthrough(kContent, player, 30).Run(0, 2);
    ASSERT_EQ(record.leagues.front().races.size(), 2u) << record.problem;
    const auto& first = record.leagues.front().races[0];
    EXPECT_FALSE(first.won);
    EXPECT_TRUE(record.leagues.front().races[1].won);
    ASSERT_FALSE(first.hintGreenSeconds.empty());
    ASSERT_EQ(first.hintGreenSeconds.size(), first.hintCameAgain.size());
    for (std::size_t hint = 0; hint < first.hintGreenSeconds.size(); ++hint) {
      if (!first.hintCameAgain[hint]) {
        EXPECT_GE(first.hintGreenSeconds[hint], 0.5f) << hint;
      }
    }
  }
}

}  // namespace
