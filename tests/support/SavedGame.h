// Saves written before the game starts, for tests that play as a returning player.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "screens/TutorialFlags.h"

namespace testing_support {

// Where the game keeps its store inside a data folder.
inline std::filesystem::path StoreFile(const std::filesystem::path& dataDir) {
  return dataDir / "prefs.sqlite";
}

// Marks every step of the tutorial done in the store of `dataDir`, so that the game plays as it
// does for a player who has finished it: no windows, no hints, no scripted opponents.
inline void SaveFinishedTutorial(const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir);
  std::vector<std::string> reports;
  auto store = engine::Preferences::Open(StoreFile(dataDir), reports);
  for (const char* flag : tl::TutorialFlags::All) store->SetInt(flag, 1);
  store->Commit();
}

}  // namespace testing_support
