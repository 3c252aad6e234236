// Writes saved progress into a data folder before the game runs there, for screenshots and
// checks by hand of a returning player's game:
//
//   make_save DATA_DIR [--past-tutorial] [KEY=NUMBER ...]
//
// --past-tutorial marks every tutorial step done. KEY=NUMBER stores a whole number (or, with a
// decimal point, a float) under KEY, as the game would: IsNextLeagueOpenRookie=1 opens Silver,
// CurrentLeague=2 starts in Gold. Keys already in the store keep their other values.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "home/TutorialFlags.h"

namespace {

int Usage() {
  std::cerr << "usage: make_save DATA_DIR [--past-tutorial] [KEY=NUMBER ...]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::filesystem::path dataDir = argv[1];
  std::filesystem::create_directories(dataDir);
  std::vector<std::string> reports;
  auto store = engine::Preferences::Open(dataDir / "prefs.sqlite", reports);
  for (const std::string& report : reports) std::cerr << report << "\n";
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--past-tutorial") {
      for (const char* flag : tl::TutorialFlags::All) store->SetInt(flag, 1);
      continue;
    }
    const size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) return Usage();
    const std::string key = argument.substr(0, equals);
    const std::string number = argument.substr(equals + 1);
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (number.empty() || *end != '\0') {
      std::cerr << "make_save: \"" << number << "\" for " << key << " is not a number\n";
      return 2;
    }
    if (number.find('.') == std::string::npos) {
      store->SetInt(key, static_cast<int>(value));
    } else {
      store->SetFloat(key, static_cast<float>(value));
    }
  }
  if (!store->Commit()) {
    std::cerr << "make_save: " << store->LastError() << "\n";
    return 1;
  }
  return 0;
}
