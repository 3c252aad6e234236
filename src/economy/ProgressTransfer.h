#pragma once
// Moving the player's whole progress to another device and back: the save code of the store as
// it is, what a pasted code holds, replacing the store with it, and undoing that once.
//
// A replaced store is never thrown away: before a code replaces it, its own code is written to
// kKeptAsideFile in the data folder (in the browser that folder lives in IndexedDB), so one
// mistaken load can be undone; the file goes once the undo is done. Replacing writes every key
// in one commit, so a killed game holds either the old progress or the new, never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Preferences.h"
#include "engine/SaveCode.h"

namespace tl {

class ProgressTransfer {
 public:
  static constexpr const char* kKeptAsideFile = "replaced-progress.tlsave";

  // What a code holds, as the player knows their progress.
  struct Summary {
    int league = 0;
    int level = 1;
    float money = 0;
  };
  // A code read and checked: its values and summary, or why it is refused.
  struct Inspected {
    std::optional<engine::Preferences::Values> values;
    Summary summary;
    std::string problem;
  };

  // The save code of this game: its key words known, so that a code holds only the rest.
  static const engine::SaveCode& Code();

  // `leagueNames`: the authored leagues in order, for the summary and the range checks.
  ProgressTransfer(engine::Preferences& store, std::filesystem::path dataDir,
                   std::vector<std::string> leagueNames);

  // The code of every key in the store now, pending writes included.
  std::string Export() const;
  Inspected Inspect(std::string_view code) const;
  // "Silver league, level 7, money 1,250".
  std::string Describe(const Summary& summary) const;
  Summary Summarise(const engine::Preferences::Values& values) const;

  // Keeps the store aside, then replaces it with `values` and commits. False, with `problem`
  // set and the store untouched, when the copy aside or the commit fails.
  bool Replace(const engine::Preferences::Values& values, std::string& problem);
  bool CanUndo() const;
  // Puts back the store the last Replace kept aside, and forgets it.
  bool Undo(std::string& problem);

  std::filesystem::path KeptAsidePath() const { return dataDir_ / kKeptAsideFile; }

 private:
  // The one place a code's values are held to the ranges the game's readers accept.
  std::optional<std::string> CheckRanges(const engine::Preferences::Values& values) const;
  bool Commit(std::string& problem);

  engine::Preferences& store_;
  std::filesystem::path dataDir_;
  std::vector<std::string> leagueNames_;
};

}  // namespace tl
