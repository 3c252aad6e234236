// Runs the game frame by frame under a script of one JSON step per line (frames, seconds,
// pointer down/move/up, play-area down/up, back, press, until, dump, screenshot), each read by
// ScriptStep. The whole script is read and checked before the game starts, so a broken line
// near the end never leaves the earlier steps played and saved. A bad or failing step ends the
// run with a message that names the script's line.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "boot/ScriptStep.h"

namespace tl {

class Game;

// A script that cannot be read, or a line of it that is not a step; the message names the file
// and the line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptRunner {
 public:
  struct Line {
    int number = 0;
    ScriptStep step;
  };
  // Every step of the script, in order; throws ScriptError on the first problem.
  static std::vector<Line> Read(const std::filesystem::path& script);

  // Runs one frame of the game; false when the run should end early (the window was closed,
  // or the screenshot it was started for is taken).
  using FrameStep = std::function<bool()>;
  // Writes the frame on screen now as a PNG; false when there is no screen to read.
  using Screenshot = std::function<bool(const std::string& pngPath)>;

  ScriptRunner(Game& game, std::filesystem::path script, std::vector<Line> lines,
               std::optional<std::filesystem::path> dump, FrameStep step, Screenshot screenshot);

  // 0 when every step passed (or the run ended early); otherwise the failure is on standard
  // error and the result is 1.
  int Run();

 private:
  struct EndedEarly {};

  void RunStep(const ScriptStep& step);
  void Frames(long long count);
  void Press(const std::vector<std::string>& names);
  void Until(const ScriptStep& step);
  bool Holds(const ScriptStep& step);

  Game& _game;
  FrameStep _step;
  Screenshot _screenshot;
  std::filesystem::path _script;
  std::vector<Line> _lines;
  std::optional<std::filesystem::path> _dumpPath;
  std::ofstream _dump;
};

}  // namespace tl
