// Saves written before the game starts, for tests that play as a returning player.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "home/TutorialFlags.h"

namespace testing_support {

// Where the game keeps its store inside a data folder.
inline std::filesystem::path StoreFile(const std::filesystem::path& dataDir) {
  return dataDir / "prefs.sqlite";
}

// Stores whole numbers under their keys in the store of `dataDir`, as the game would.
inline void SaveInts(const std::filesystem::path& dataDir, const std::map<std::string, int>& ints) {
  std::filesystem::create_directories(dataDir);
  std::vector<std::string> reports;
  auto store = engine::Preferences::Open(StoreFile(dataDir), reports);
  for (const auto& [key, value] : ints) store->SetInt(key, value);
  store->Commit();
}

// Every step of the tutorial done, so that the game plays as it does for a player who has
// finished it: no windows, no hints, no scripted opponents.
inline std::map<std::string, int> FinishedTutorial() {
  std::map<std::string, int> flags;
  for (const char* flag : tl::TutorialFlags::All) flags[flag] = 1;
  return flags;
}

inline void SaveFinishedTutorial(const std::filesystem::path& dataDir) {
  SaveInts(dataDir, FinishedTutorial());
}

}  // namespace testing_support
