// Runs the real game binary as a child process, headless, and collects what it wrote.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

struct GameRun {
  int exitCode = -1;
  std::string errors;  // standard error
};

// `arguments` are appended to `torqueloop --headless`; standard error is captured.
inline GameRun RunGame(const std::string& arguments, const std::filesystem::path& scratch) {
  const std::filesystem::path errFile = scratch / "stderr.txt";
  const std::string command = std::string(TORQUE_GAME_BINARY) + " --headless " + arguments +
                              " 2> \"" + errFile.string() + "\"";
  const int status = std::system(command.c_str());
  GameRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  std::stringstream text;
  text << err.rdbuf();
  run.errors = text.str();
  return run;
}

inline void WriteScript(const std::filesystem::path& file, const std::vector<std::string>& steps) {
  std::ofstream out(file);
  for (const std::string& step : steps) out << step << "\n";
}

inline std::vector<nlohmann::json> ReadDump(const std::filesystem::path& file) {
  std::vector<nlohmann::json> snapshots;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty()) snapshots.push_back(nlohmann::json::parse(line));
  }
  return snapshots;
}

}  // namespace testing_support
