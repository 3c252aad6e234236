// The whole game played from a fresh save by one scripted player, until the last league's gate
// is won or a time limit passes, and single races set up on a save made for them (a league, a
// rival, a power level), for tuning the content.
//
// The player's habits: it races whenever it can; after a loss it drifts, holding the finger
// down, until it can afford the next power level (or, if it watches advertisements, takes that
// level for one); it spends its money on power and nothing else; it moves to the next league
// as soon as the gate opens; it closes every tutorial window and interstitial at once. One who
// watches advertisements also takes the end screen's roulette after every race.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "RaceDriver.h"
#include "ShiftStyle.h"

namespace playthrough {

struct PlayerProfile {
  std::string name;
  ShiftStyle style;
  bool watchesAds = false;
  // The very first race only, when it is driven otherwise.
  std::optional<ShiftStyle> firstRaceStyle;
};

struct LeagueRecord {
  std::string name;
  double enteredAtMinutes = 0;
  double gateAtMinutes = -1;  // when the gate race was won; -1 if it never was
  int won = 0;
  int lost = 0;
  float moneyEarned = 0;  // races, drifting and coins, all of it
  double driftMinutes = 0;
  // The longest stretch of drifting on end that came before a race the player won.
  double longestDriftBeforeWinMinutes = 0;
  int firstPowerLevel = 0;
  int powerLevelAtGate = 0;
  int rewardedAds = 0;
  int interstitials = 0;
  std::vector<RaceResult> races;
  std::vector<int> rivals;  // the opponent index of each race
};

struct PlaythroughRecord {
  PlayerProfile player;
  std::vector<LeagueRecord> leagues;
  bool finished = false;  // the last league's gate was won
  double minutes = 0;
  std::string problem;  // why the run stopped early, empty otherwise
};

struct RaceSetup {
  int league = 0;
  int rival = 0;
  int powerLevel = 1;
  std::optional<int> rivalTorque;  // as the opponent upgrade or the tutorial would write it
  ShiftStyle style;
  std::uint64_t seed = 1;
};

class Playthrough {
 public:
  Playthrough(std::filesystem::path contentDir, PlayerProfile player, double maxMinutes);

  // Plays until the last gate is won, `stopAfterLeagues` gates are won or `stopAfterRaces`
  // races are run (0: no such limit), or the time limit.
  PlaythroughRecord Run(int stopAfterLeagues = 0, int stopAfterRaces = 0);

  // One race on a save made for it, past the tutorial.
  static RaceResult Race(const std::filesystem::path& contentDir, const RaceSetup& setup);
  // Money per minute of holding the finger down in a league at a tire level, past the tutorial,
  // measured over `minutes` of drifting.
  static float DriftMoneyPerMinute(const std::filesystem::path& contentDir, int league,
                                   int tireLevel, double minutes);

 private:
  std::filesystem::path _contentDir;
  PlayerProfile _player;
  double _maxMinutes;
};

}  // namespace playthrough
