// The range of every value the game saves, kept in one table, and the repair of a store whose
// values have left it. A store is only ever written by the game, but a save can be old (a
// content update that shortened a league), copied from elsewhere, or edited: a value outside its
// range would stop the game (an opponent index past the league's end), overflow on the next
// purchase (a level at the int limit), or hand out money and leagues (a negative price, a league
// index past the leagues opened). The game starts on the nearest value that it can play on.
//
// The rules need only a little of the content: each league's name (the suffix of its saved
// keys), its number of opponents and its base rewards, and the tuning shop's entry names. They
// run on any store, so a save brought in from elsewhere is checked the same way as the game's own
// at start.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "economy/CarUpgrade.h"

namespace engine {
class Preferences;
}

namespace tl {

struct League;

class SavedValueRules {
 public:
  // The most levels, nitro charges or level numbers the game keeps: an upgrade's top level, far
  // enough from the int limit that counting on from it never overflows.
  static constexpr int kMaxCount = CarUpgrade::kMaxLevel;
  // The most virtual money: as far from the int limit.
  static constexpr int kMaxVirtualMoney = 1'000'000'000;
  // The largest upgrade value (torque, income, tire) and remembered torque, which the drag race
  // turns into whole numbers of torque.
  static constexpr float kMaxUpgradeValue = 1e9f;

  // What the rules need to know of one league.
  struct LeagueLimits {
    std::string name;
    int opponents = 1;
    float rewardForWin = 0;
    float rewardForLose = 0;
  };

  // One stored value outside its range: its key, what it holds (as JSON), the range it belongs
  // in, and the value the game plays on instead.
  struct Finding {
    std::string key;
    std::string held;
    std::string range;
    std::variant<int, float> nearest;
  };

  SavedValueRules(std::vector<LeagueLimits> leagues, std::vector<std::string> tuningNames);
  // The rules for the authored leagues and tuning entries.
  static SavedValueRules For(const std::vector<League>& leagues,
                             const std::vector<std::string>& tuningNames);

  // Every key the rules cover.
  std::vector<std::string> Keys() const;
  // Every stored value out of its range; the store is not changed. A value of another type than
  // the game reads is the store's own fault to report, not a finding.
  std::vector<Finding> Check(const engine::Preferences& store) const;
  // Writes each finding's nearest value, after keeping a copy of the store as it was, and adds
  // one line per key to `reports` naming the file, the key, the value, its range and what the
  // game plays on. Returns the findings.
  std::vector<Finding> Repair(engine::Preferences& store, std::vector<std::string>& reports) const;

 private:
  enum class Kind { Int, Float, Flag };
  struct Rule {
    std::string key;
    Kind kind;
    double min;
    double max;
  };

  std::vector<Rule> Table() const;

  std::vector<LeagueLimits> _leagues;
  std::vector<std::string> _tuningNames;
};

}  // namespace tl
