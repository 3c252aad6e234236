/*
 * Plays an already checked list of steps against a running game and turns the outcome into an exit
 * code. Run hands each line to RunStep, which queues input, advances frames, waits for a condition
 * or writes output. All frames go through Frames, so a callback that returns false unwinds the
 * script from any depth as EndedEarly. A step that fails throws ScriptStepError without a
 * location, and Run adds the script's name and line. Down, move, up and the play-area steps only
 * queue their event and run no frame, while back and press run their own.
 */
#include "boot/ScriptRunner.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "boot/Game.h"
#include "boot/Snapshot.h"
#include "boot/UiSnapshot.h"
#include "engine/Clipboard.h"

namespace tl {

namespace {

// Numbers are compared as doubles, so 3 equals 3.0. For anything else only equality has a meaning:
// an ordering such as "<" between texts is false, so an until step with it waits out its whole
// timeout.
bool Compare(const nlohmann::json& actual, const std::string& op, const nlohmann::json& expected) {
  if (actual.is_number() && expected.is_number()) {
    const double a = actual.get<double>();
    const double b = expected.get<double>();
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
  }
  if (op == "==") return actual == expected;
  if (op == "!=") return actual != expected;
  return false;
}

}  // namespace

std::vector<ScriptRunner::Line> ScriptRunner::Read(const std::filesystem::path& script) {
  const std::string name = script.string();
  std::error_code error;
  // The overload with an error code keeps the file system from throwing its own exception, so the
  // caller sees only ScriptError.
  if (!std::filesystem::is_regular_file(script, error)) {
    throw ScriptError(
        name + ": cannot run the script: " +
        (std::filesystem::exists(script, error) ? "it is not a file" : "no such file"));
  }
  std::ifstream in(script);
  if (!in) throw ScriptError(name + ": cannot open the script");
  std::vector<Line> lines;
  std::string text;
  // The count goes up in the loop header, so skipped blank lines are counted too and the number
  // matches what an editor shows.
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      lines.push_back({number, ScriptStep::Parse(text)});
    } catch (const ScriptStepError& e) {
      throw ScriptError(name + ":" + std::to_string(number) + ": " + e.what());
    }
  }
  // getline ends the loop on a read error just as it does at the end of the file; only bad() tells
  // a script cut short from a complete one.
  if (in.bad()) throw ScriptError(name + ": cannot read the script");
  return lines;
}

ScriptRunner::ScriptRunner(Game& game, std::filesystem::path script, std::vector<Line> lines,
                           std::optional<std::filesystem::path> dump, FrameStep step,
                           Screenshot screenshot)
    : _game(game),
      _step(std::move(step)),
      _screenshot(std::move(screenshot)),
      _script(std::move(script)),
      _lines(std::move(lines)),
      _dumpPath(std::move(dump)) {}

int ScriptRunner::Run() {
  if (_dumpPath) {
    // Opened once and emptied before the first step, so all dumps of a run follow one another in
    // the same file.
    _dump.open(*_dumpPath, std::ios::trunc);
    if (!_dump) {
      std::cerr << _dumpPath->string() << ": cannot write the dump file\n";
      return 1;
    }
  }
  for (const Line& line : _lines) {
    try {
      RunStep(line.step);
    } catch (const ScriptStepError& e) {
      std::cerr << _script.string() << ":" << line.number << ": " << e.what() << "\n";
      return 1;
    } catch (const EndedEarly&) {
      // Ending early is not a failure: the remaining steps are skipped and the result is still 0.
      return 0;
    }
  }
  return 0;
}

void ScriptRunner::Frames(long long count) {
  for (long long i = 0; i < count; ++i) {
    if (!_step()) throw EndedEarly{};
  }
}

void ScriptRunner::RunStep(const ScriptStep& step) {
  engine::Pointer& pointer = _game.world().pointer();
  switch (step.kind) {
    case ScriptStep::Kind::Frames:
      Frames(step.frames);
      break;
    case ScriptStep::Kind::Down:
      pointer.QueueDown(CanvasToScreen(_game.world(), step.canvasPoint));
      break;
    case ScriptStep::Kind::Move:
      pointer.QueueMove(CanvasToScreen(_game.world(), step.canvasPoint));
      break;
    case ScriptStep::Kind::Up:
      // The step carries no point of its own, so the release happens at the pointer's present
      // position.
      pointer.QueueUp(pointer.position());
      break;
    case ScriptStep::Kind::PlayAreaDown:
      // What the space bar or a pad's A does: pointer 0 on the game world, never on a button.
      pointer.QueuePlayAreaDown();
      break;
    case ScriptStep::Kind::PlayAreaUp:
      pointer.QueueRelease();
      break;
    case ScriptStep::Kind::Back:
      _game.world().QueueBackPress();
      Frames(1);
      break;
    case ScriptStep::Kind::Press:
      Press(step.names);
      break;
    case ScriptStep::Kind::UntilObject:
    case ScriptStep::Kind::UntilValue:
      Until(step);
      break;
    case ScriptStep::Kind::Dump:
      // The stream is open only when a dump path was given, so the path can be dereferenced in the
      // message below.
      if (!_dump.is_open()) throw ScriptStepError("\"dump\" needs --dump FILE");
      _dump << TakeSnapshot(_game, step.text).dump() << "\n";
      // A dump that did not reach its file would pass a check that never saw it.
      if (!_dump.flush()) throw ScriptStepError(_dumpPath->string() + ": cannot write the dump");
      break;
    case ScriptStep::Kind::Screenshot:
      if (!_screenshot(step.text))
        throw ScriptStepError("cannot write the screenshot " + step.text);
      break;
    case ScriptStep::Kind::Paste: {
      // What a player does who copies a code from a message: the file's text on the clipboard.
      std::ifstream in(step.text, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      // A file that did not open leaves `in` failed. An empty file sets the fail state on `text`
      // instead, so it passes and puts an empty text on the clipboard.
      if (!in) throw ScriptStepError("cannot read " + step.text + " to paste");
      engine::Clipboard::Current().SetText(text.str());
      break;
    }
  }
}

// Tries the names in order and presses the first one without a problem. The problems of earlier
// names are reported only when no name can be pressed.
void ScriptRunner::Press(const std::vector<std::string>& names) {
  std::string problems;
  for (const std::string& name : names) {
    const PressTarget target = FindPressTarget(_game.world(), name);
    if (!target.problem.empty()) {
      problems += (problems.empty() ? "" : "; ") + target.problem;
      continue;
    }
    engine::Pointer& pointer = _game.world().pointer();
    pointer.QueueDown(target.screenPosition);
    // Press and release get a frame each, so the pointer is held for one frame; the release reuses
    // the same point even if the target has moved meanwhile.
    Frames(1);
    pointer.QueueUp(target.screenPosition);
    Frames(1);
    return;
  }
  throw ScriptStepError("cannot press: " + problems);
}

// A path that leads nowhere makes the condition false whatever the comparison, so even "!=" keeps
// waiting until the value exists.
bool ScriptRunner::Holds(const ScriptStep& step) {
  if (step.kind == ScriptStep::Kind::UntilObject) return _game.world().Find(step.text) != nullptr;
  const std::optional<nlohmann::json> actual = SnapshotValue(_game, step.text);
  return actual && Compare(*actual, step.comparison, step.value);
}

void ScriptRunner::Until(const ScriptStep& step) {
  // The condition is tested before the first frame and again after the last. With 30 frames that
  // makes up to 31 tests; with 0 it is tested once and no frame runs.
  for (long long frame = 0;; ++frame) {
    if (Holds(step)) return;
    if (frame >= step.frames) {
      throw ScriptStepError("\"" + step.condition + "\" did not hold within " +
                            std::to_string(step.frames) + " frames");
    }
    Frames(1);
  }
}

}  // namespace tl
