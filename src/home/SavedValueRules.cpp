/*
 * Describes every saved key with its kind and range, and measures a preferences store against that
 * table. Checking walks the table over one snapshot and gathers findings without writing;
 * repairing runs the check, keeps a copy of the store, then writes the nearest allowed values. The
 * table's order matters: the current league's upper limit depends on the gate flags met earlier in
 * the same walk. Missing keys and values that cannot be read as their kind yield no finding.
 */
#include "home/SavedValueRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "economy/CarUpgrade.h"
#include "economy/IncomeUpgrade.h"
#include "economy/League.h"
#include "economy/LeagueControlService.h"
#include "economy/LevelPanelSwitcher.h"
#include "economy/Money.h"
#include "economy/NitroHandler.h"
#include "economy/PendingReward.h"
#include "economy/PowerUpgrade.h"
#include "economy/TireUpgrade.h"
#include "engine/Preferences.h"
#include "home/EnemyCarUpgradeService.h"
#include "home/Tuning.h"
#include "home/TutorialFlags.h"
#include "shared/AudioService.h"
#include "shared/SpeedUnitService.h"
#include "shared/VibroService.h"

namespace tl {

namespace {

// Serves as the upper limit of float rules without a real one; the range text recognises it and
// leaves the number out.
constexpr double kFloatMax = std::numeric_limits<float>::max();

// The stored number, when it can be read as the rule's kind; a value of another type is the
// store's to report.
std::optional<double> Number(const nlohmann::json& value, bool whole) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // A whole number stored as a float still counts: 3.0 is accepted for an integer rule, 3.5 is not
  // read at all.
  if (whole && (value.is_number_float() && number != std::floor(number))) return std::nullopt;
  return number;
}

// Words a range for the report: 0 and 20 read "0 to 20" when whole and "0.0 to 20.0" when not, and
// a float rule with no real upper limit reads "a finite number from 0.0".
std::string Range(double min, double max, bool whole) {
  if (whole)
    return std::to_string(static_cast<long long>(min)) + " to " +
           std::to_string(static_cast<long long>(max));
  if (max >= kFloatMax) return "a finite number from " + nlohmann::json(min).dump();
  return nlohmann::json(min).dump() + " to " + nlohmann::json(max).dump();
}

}  // namespace

SavedValueRules::SavedValueRules(std::vector<LeagueLimits> leagues,
                                 std::vector<std::string> tuningNames)
    : _leagues(std::move(leagues)), _tuningNames(std::move(tuningNames)) {}

// Copies out what the limits need, so the rules do not depend on the league objects afterwards.
// The number of enemy car models becomes the number of opponents.
SavedValueRules SavedValueRules::For(const std::vector<League>& leagues,
                                     const std::vector<std::string>& tuningNames) {
  std::vector<LeagueLimits> limits;
  for (const League& league : leagues) {
    limits.push_back({league.nameLeague, static_cast<int>(league.enemyCarModels.size()),
                      league.rewardForWin, league.rewardForLose});
  }
  return SavedValueRules(std::move(limits), tuningNames);
}

// Every key the game saves, with its range. The league index comes last: its range is the
// leagues opened, which the gate flags before it say.
std::vector<SavedValueRules::Rule> SavedValueRules::Table() const {
  // Starts at 0, so with no leagues the pending reward may only be 0.
  float largestReward = 0;
  for (const LeagueLimits& league : _leagues) {
    largestReward = std::max({largestReward, league.rewardForWin, league.rewardForLose});
  }
  std::vector<Rule> rules = {
      {Money::kRealKey, Kind::Float, 0, kFloatMax},
      {Money::kVirtualKey, Kind::Int, 0, kMaxVirtualMoney},
      {NitroHandler::kNitroCountKey, Kind::Int, 0, kMaxCount},
      {LevelPanelSwitcher::kCurrentUiLevelKey, Kind::Int, 1, kMaxCount},
      {EnemyCarUpgradeService::kLastPlayerTorqueValueKey, Kind::Float, 0, kMaxUpgradeValue},
      // Never more than the largest reward a race pays before its multiplier.
      {PendingReward::kKey, Kind::Float, 0, largestReward},
      {AudioService::kAudioStateKey, Kind::Flag, 0, 1},
      {VibroService::kVibroStateKey, Kind::Flag, 0, 1},
      {SpeedUnitService::kUnitStateKey, Kind::Flag, 0, 1},
  };
  for (const char* flag : TutorialFlags::All) rules.push_back({flag, Kind::Flag, 0, 1});
  for (const LeagueLimits& league : _leagues) {
    const std::string& name = league.name;
    // Per-league keys are the shared key followed by the league's name, which is why the same
    // level key can stand both here and, bare, in the list above.
    const auto add = [&](const std::string& key, Kind kind, double min, double max) {
      rules.push_back({key + name, kind, min, max});
    };
    // An index into the opponents: five of them allow 0 to 4.
    add(LevelPanelSwitcher::kCurrentLevelKey, Kind::Int, 0, league.opponents - 1);
    add(LevelPanelSwitcher::kCurrentUiLevelKey, Kind::Int, 1, kMaxCount);
    add(LevelPanelSwitcher::kIsNextLeagueOpenKey, Kind::Flag, 0, 1);
    for (const char* upgrade :
         {PowerUpgrade::kKeyPrefix, IncomeUpgrade::kKeyPrefix, TireUpgrade::kKeyPrefix}) {
      const std::string prefix = upgrade;
      add(prefix + CarUpgrade::kLevelKey, Kind::Int, 1, kMaxCount);
      add(prefix + CarUpgrade::kCostKey, Kind::Float, 0, kFloatMax);
      add(prefix + CarUpgrade::kValueKey, Kind::Float, 0, kMaxUpgradeValue);
    }
    const std::string power = PowerUpgrade::kKeyPrefix;
    add(power + PowerUpgrade::kMaxSpeedValueKey, Kind::Int, 0, kMaxCount);
    // A hundredth a level, as far as the highest level.
    add(power + PowerUpgrade::kCircularMovementSpeedKey, Kind::Float, 0, kMaxCount / 100.0);
    for (const std::string& tuning : _tuningNames) {
      rules.push_back({tuning + name, Kind::Flag, 0, 1});
      rules.push_back({tuning + name + Tuning::kOpenKeySuffix, Kind::Flag, 0, 1});
    }
  }
  // The upper limit of 0 is provisional; the check raises it once it knows how many leagues are
  // open. Moved ahead of the gate flags, this rule would be judged as if only the first league
  // were open.
  rules.push_back({LeagueControlService::kCurrentLeagueKey, Kind::Int, 0, 0});
  return rules;
}

// Lists the names in table order, for callers that need the keys without their ranges.
std::vector<std::string> SavedValueRules::Keys() const {
  std::vector<std::string> keys;
  for (const Rule& rule : Table()) keys.push_back(rule.key);
  return keys;
}

std::vector<SavedValueRules::Finding> SavedValueRules::Check(
    const engine::Preferences& store) const {
  const nlohmann::json stored = store.Snapshot();
  std::vector<Finding> findings;
  // The first league is always open, and each league after an open gate.
  int leaguesOpened = 1;
  bool gatesOpen = true;
  // The table is built afresh for each walk, so raising a limit in it affects this check alone.
  for (Rule& rule : Table()) {
    if (rule.key == LeagueControlService::kCurrentLeagueKey) rule.max = leaguesOpened - 1;
    const auto found = stored.find(rule.key);
    const std::optional<double> number =
        found == stored.end() ? std::nullopt : Number(*found, rule.kind != Kind::Float);
    // A missing or unreadable value counts as 0 here, which makes an absent gate flag a closed
    // gate.
    double sound = number.value_or(0);
    // Flags are not clamped like the rest: a stored 2 becomes 0, not 1. For numbers the nearest
    // end of the range is taken, so -5 under a rule from 0 becomes 0.
    if (number) {
      // A flag is set only by a 1; the game reads anything else as not set.
      sound = rule.kind == Kind::Flag ? (*number == 1 ? 1 : 0)
                                      : std::clamp(*number, rule.min, rule.max);
      if (sound != *number) {
        const bool whole = rule.kind != Kind::Float;
        // The type held tells the repair which setter to use: int for whole numbers and flags,
        // float for the others.
        std::variant<int, float> nearest = static_cast<float>(sound);
        if (whole) nearest = static_cast<int>(sound);
        findings.push_back(
            {rule.key, found->dump(),
             rule.kind == Kind::Flag ? std::string("0 or 1") : Range(rule.min, rule.max, whole),
             nearest});
      }
    }
    // Counts open gates up to the first closed one, using the corrected flag and not the stored
    // value. With four leagues and gates 1, 0, 1 the count goes from 1 to 2 and stops, so the
    // current league may be 0 or 1. The cap at the number of leagues matters for the last one,
    // whose gate has no league behind it.
    if (rule.key.starts_with(LevelPanelSwitcher::kIsNextLeagueOpenKey) && gatesOpen) {
      gatesOpen = sound == 1;
      if (gatesOpen) leaguesOpened = std::min(leaguesOpened + 1, static_cast<int>(_leagues.size()));
    }
  }
  return findings;
}

std::vector<SavedValueRules::Finding> SavedValueRules::Repair(
    engine::Preferences& store, std::vector<std::string>& reports) const {
  std::vector<Finding> findings = Check(store);
  // A store with nothing to correct is neither copied nor written.
  if (findings.empty()) return findings;
  std::string problem;
  // Taken before the first write, while the store still holds the old values. If no copy can be
  // made the repair goes on, and each report says so.
  const std::optional<std::filesystem::path> copy = store.KeepCopyBeforeRepair(problem);
  const std::string kept = copy ? "; the store as it was is kept at " + copy->string()
                                : "; no copy of the store could be kept (" + problem + ")";
  for (const Finding& finding : findings) {
    std::string nearest;
    if (const int* i = std::get_if<int>(&finding.nearest)) {
      store.SetInt(finding.key, *i);
      nearest = std::to_string(*i);
    } else {
      const float f = std::get<float>(finding.nearest);
      store.SetFloat(finding.key, f);
      nearest = nlohmann::json(static_cast<double>(f)).dump();
    }
    // One report per key, naming the value held, the allowed range and the value now in force. The
    // text of the held value comes from the check, because the store has been overwritten by this
    // point.
    reports.push_back(store.File().string() + ": key \"" + finding.key + "\" holds " +
                      finding.held + ", outside its range (" + finding.range +
                      "); the game plays on " + nearest + kept);
  }
  return findings;
}

}  // namespace tl
