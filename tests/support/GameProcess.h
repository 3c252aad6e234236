// Runs the real game binary as a child process, headless, and collects what it wrote.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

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

// Only whole lines count: a dump read while the game is still writing may end mid-line.
inline std::vector<nlohmann::json> ReadDump(const std::filesystem::path& file) {
  std::vector<nlohmann::json> snapshots;
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  size_t start = 0;
  for (size_t end = all.find('\n'); end != std::string::npos; end = all.find('\n', start)) {
    if (end > start) snapshots.push_back(nlohmann::json::parse(all.substr(start, end - start)));
    start = end + 1;
  }
  return snapshots;
}

}  // namespace testing_support
