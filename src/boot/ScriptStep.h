// One step of an automation script, read and checked from its line before it runs, so that a
// bad step fails with a reason of its own instead of running wrongly: a count that is not a
// whole number, a time beyond what a run can take, a pointer position that is not a number.
#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

// What is wrong with a step, without the script's name and line (the runner adds them).
class ScriptStepError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptStep {
  enum class Kind {
    Frames,
    Down,
    Move,
    Up,
    PlayAreaDown,
    PlayAreaUp,
    Back,
    Press,
    UntilObject,
    UntilValue,
    Dump,
    Screenshot,
    Paste
  };

  // The longest a step may run: a million seconds of game time, eleven and a half days.
  static constexpr long long kMaxFrames = 30'000'000;
  static constexpr double kFramesPerSecond = 30;

  // Reads one line of a script; throws ScriptStepError naming what is wrong.
  static ScriptStep Parse(std::string_view line);

  Kind kind = Kind::Frames;
  // Frames: how many to run; UntilObject and UntilValue: the frames to wait before failing.
  long long frames = 0;
  // Down and Move: canvas units, origin top-left.
  glm::vec2 canvasPoint{};
  // Press: the candidates, the first one shown is pressed.
  std::vector<std::string> names;
  // UntilObject: the object's name; UntilValue: the snapshot path; Dump: the label; Screenshot:
  // the PNG's path.
  std::string text;
  // UntilValue: the comparison ("==", "!=", "<", "<=", ">", ">=") and the value compared with.
  std::string comparison;
  nlohmann::json value;
  // Until: the condition as written, for messages.
  std::string condition;
};

}  // namespace tl
