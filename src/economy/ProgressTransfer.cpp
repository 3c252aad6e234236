/*
 * Turns the whole preference store into a save code and back. A pasted code goes through Inspect,
 * which decodes it, checks its ranges and hands out the values; Replace then takes those values,
 * writes the present store to a file and overwrites the store. Undo reads that file back by the
 * same Code, so both directions depend on one word list. Replace does no checking of its own, so
 * its caller passes it values that Inspect accepted.
 */
#include "economy/ProgressTransfer.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "economy/LeagueControlService.h"
#include "economy/LevelPanelSwitcher.h"
#include "economy/Money.h"
#include "shared/FloatToUiExtension.h"

namespace tl {

namespace fs = std::filesystem;

namespace {

// Empty both for a missing key and for a value of the wrong kind; CheckRanges tells the two apart
// with contains().
template <class T>
std::optional<T> Read(const engine::Preferences::Values& values, const char* key) {
  const auto found = values.find(key);
  if (found == values.end()) return {};
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  // The store reads a whole float as an int and an int as a float; so does the summary.
  if (const int* i = std::get_if<int>(&found->second)) return static_cast<T>(*i);
  // A float counts as a whole number only without a fraction: 7.0 reads as 7, while 7.5 falls
  // through to the empty result.
  if (const float* f = std::get_if<float>(&found->second); f && std::trunc(*f) == *f) {
    return static_cast<T>(*f);
  }
  return {};
}

std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }

}  // namespace

const engine::SaveCode& ProgressTransfer::Code() {
  // The words of the keys the game writes, in an order that is part of the code: words may be
  // added at the end, never removed or moved, or codes already written would read as other keys.
  // A key with a word not listed still travels, its word spelled out in the code.
  static const engine::SaveCode code({
      "is",      "Tutorial", "After",    "Before",  "First",    "Change",  "League",   "1",
      "2",       "3",        "Buy",      "Tuning",  "Win",      "About",   "Next",     "Race",
      "Start",   "Game",     "Hand",     "Window",  "Gear",     "Lose",    "Earn",     "Money",
      "Fix",     "Car",      "Complete", "Upgrade", "Accepted", "Concent", "Audio",    "Vibro",
      "Unit",    "State",    "Current",  "Level",   "Ui",       "Is",      "Open",     "Power",
      "Income",  "Tire",     "Cost",     "Value",   "Max",      "Speed",   "Circular", "Movement",
      "Rookie",  "Silver",   "Gold",     "Base",    "Color",    "Bumpers", "Hood",     "Tires",
      "Spoiler", "Air",      "Vent",     "Neon",    "Sponsor",  "money",   "Nitro",    "Count",
      "Virtual", "Amount",   "played",   "Time",    "Last",     "Player",  "Torque",
  });
  return code;
}

ProgressTransfer::ProgressTransfer(engine::Preferences& store, fs::path dataDir,
                                   std::vector<std::string> leagueNames)
    : store_(store), dataDir_(std::move(dataDir)), leagueNames_(std::move(leagueNames)) {}

// Also what Replace writes to the file kept aside, so that file holds an ordinary save code.
std::string ProgressTransfer::Export() const { return Code().Encode(store_.AllValues()); }

ProgressTransfer::Summary ProgressTransfer::Summarise(
    const engine::Preferences::Values& values) const {
  Summary summary;
  // The defaults stand for a key never written: an empty store sums up as league 0, level 1, money
  // 0. A value of the wrong kind gets the same default, which is why CheckRanges looks at the
  // kinds before it calls this.
  summary.league = Read<int>(values, LeagueControlService::kCurrentLeagueKey).value_or(0);
  summary.level = Read<int>(values, LevelPanelSwitcher::kCurrentUiLevelKey).value_or(1);
  summary.money = Read<float>(values, Money::kRealKey).value_or(0);
  return summary;
}

std::string ProgressTransfer::Describe(const Summary& summary) const {
  // Leagues are stored from 0. One without a name is shown counted from 1, so with three names a
  // stored 5 reads "league 6" instead of indexing past the list.
  const bool named = summary.league >= 0 && summary.league < static_cast<int>(leagueNames_.size());
  const std::string league = named ? leagueNames_[static_cast<size_t>(summary.league)] + " league"
                                   : "league " + std::to_string(summary.league + 1);
  return league + ", level " + std::to_string(summary.level) + ", money " +
         FloatToUiExtension::ToUiFormat(summary.money);
}

std::optional<std::string> ProgressTransfer::CheckRanges(
    const engine::Preferences::Values& values) const {
  // A key the summary reads holds a number of the kind it is read as.
  if (values.contains(Money::kRealKey) && !Read<float>(values, Money::kRealKey)) {
    return "out of range: " + Quoted(Money::kRealKey) + " is not a number";
  }
  for (const char* key :
       {LeagueControlService::kCurrentLeagueKey, LevelPanelSwitcher::kCurrentUiLevelKey}) {
    if (values.contains(key) && !Read<int>(values, key)) {
      return "out of range: " + Quoted(key) + " is not a whole number";
    }
  }
  const Summary summary = Summarise(values);
  if (summary.money < 0) {
    return "out of range: " + Quoted(Money::kRealKey) + " is " +
           FloatToUiExtension::ToUiFormat(summary.money) + ", below 0";
  }
  // With three leagues 0 to 2 pass. The size is cast to int so that a negative league is compared
  // as a signed number.
  if (summary.league < 0 || summary.league >= static_cast<int>(leagueNames_.size())) {
    return "out of range: " + Quoted(LeagueControlService::kCurrentLeagueKey) + " is " +
           std::to_string(summary.league) + ", but the game's leagues are 0 to " +
           std::to_string(static_cast<int>(leagueNames_.size()) - 1);
  }
  if (summary.level < 1) {
    return "out of range: " + Quoted(LevelPanelSwitcher::kCurrentUiLevelKey) + " is " +
           std::to_string(summary.level) + ", below 1";
  }
  return {};
}

// On success `values` is set and `problem` stays empty; on refusal it is the other way round and
// the summary keeps its defaults. The store is not touched either way.
ProgressTransfer::Inspected ProgressTransfer::Inspect(std::string_view code) const {
  Inspected inspected;
  auto decoded = Code().Decode(code);
  if (auto* refusal = std::get_if<engine::SaveCode::Refusal>(&decoded)) {
    inspected.problem = refusal->reason;
    return inspected;
  }
  auto& values = std::get<engine::Preferences::Values>(decoded);
  if (auto problem = CheckRanges(values)) {
    inspected.problem = *problem;
    return inspected;
  }
  // The summary is taken before the values are moved out, since it reads them.
  inspected.summary = Summarise(values);
  inspected.values = std::move(values);
  return inspected;
}

// The last step of both Replace and Undo, so a failed write is worded the same for either.
bool ProgressTransfer::Commit(std::string& problem) {
  if (store_.Commit()) return true;
  problem = "the progress could not be saved: " + store_.LastError();
  return false;
}

bool ProgressTransfer::Replace(const engine::Preferences::Values& values, std::string& problem) {
  // The copy aside is written whole (to a temporary name, then renamed) before the store is
  // touched: a failure anywhere before the commit leaves the player's progress as it was.
  const fs::path kept = KeptAsidePath();
  // The temporary name lies in the same folder as the final one, so the rename does not have to
  // cross file systems.
  const fs::path writing = kept.string() + ".writing";
  {
    std::ofstream out(writing, std::ios::binary | std::ios::trunc);
    out << Export() << "\n";
    // Flushed before the test, because a full disk may show only when the buffered bytes are
    // written out.
    out.flush();
    if (!out) {
      problem = "the current progress could not be kept aside in " + writing.string();
      return false;
    }
  }
  std::error_code error;
  // Takes the place of a copy kept by an earlier Replace, so undo reaches back one replacement
  // only. The error_code form reports a failure as a value instead of throwing.
  fs::rename(writing, kept, error);
  if (error) {
    problem =
        "the current progress could not be kept aside in " + kept.string() + ": " + error.message();
    return false;
  }
  store_.ReplaceAll(values);
  return Commit(problem);
}

// Tells only that the file is there; whether it can be decoded shows in Undo. A file system error
// counts as no.
bool ProgressTransfer::CanUndo() const {
  std::error_code error;
  return fs::is_regular_file(KeptAsidePath(), error);
}

bool ProgressTransfer::Undo(std::string& problem) {
  std::ifstream in(KeptAsidePath(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Tests the file stream, not the text: a file that could not be opened stops here, while an
  // empty one goes on to Decode as an empty string.
  if (!in) {
    problem = "there is no replaced progress to put back in " + KeptAsidePath().string();
    return false;
  }
  // No range check as in Inspect: the file holds what the player's own store held, and it is put
  // back as it was.
  auto decoded = Code().Decode(text.str());
  if (auto* refusal = std::get_if<engine::SaveCode::Refusal>(&decoded)) {
    problem = KeptAsidePath().string() + " is " + refusal->reason;
    return false;
  }
  store_.ReplaceAll(std::get<engine::Preferences::Values>(decoded));
  if (!Commit(problem)) return false;
  std::error_code error;
  // Removed only after the commit, so a failed undo keeps its file and can be tried again. A
  // failed removal is ignored, as the progress is already back; CanUndo then still answers yes.
  fs::remove(KeptAsidePath(), error);
  return true;
}

}  // namespace tl
