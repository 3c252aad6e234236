#include "boot/ScriptRunner.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "boot/Game.h"
#include "boot/Snapshot.h"
#include "boot/UiSnapshot.h"

namespace tl {

namespace {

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

ScriptRunner::ScriptRunner(Game& game, std::filesystem::path script,
                           std::optional<std::filesystem::path> dump, FrameStep step,
                           Screenshot screenshot)
    : _game(game),
      _step(std::move(step)),
      _screenshot(std::move(screenshot)),
      _script(std::move(script)),
      _dumpPath(std::move(dump)) {}

int ScriptRunner::Run() {
  std::ifstream in(_script);
  if (!in) {
    std::cerr << _script.string() << ": cannot open the script\n";
    return 1;
  }
  if (_dumpPath) {
    _dump.open(*_dumpPath, std::ios::trunc);
    if (!_dump) {
      std::cerr << _dumpPath->string() << ": cannot write the dump file\n";
      return 1;
    }
  }
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      const nlohmann::json step = nlohmann::json::parse(line);
      RunStep(step);
    } catch (const nlohmann::json::exception& e) {
      std::cerr << _script.string() << ":" << lineNumber << ": bad step: " << e.what() << "\n";
      return 1;
    } catch (const StepError& e) {
      std::cerr << _script.string() << ":" << lineNumber << ": " << e.message << "\n";
      return 1;
    } catch (const EndedEarly&) {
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

glm::vec2 ScriptRunner::PointerArgument(const nlohmann::json& step, const char* key) const {
  const nlohmann::json& at = step.at(key);
  if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number()) {
    throw StepError{std::string("\"") + key + "\" needs [x, y] in canvas units"};
  }
  return CanvasToScreen(_game.world(), {at[0].get<float>(), at[1].get<float>()});
}

void ScriptRunner::RunStep(const nlohmann::json& step) {
  if (!step.is_object() || step.empty()) throw StepError{"a step is a JSON object"};
  engine::Pointer& pointer = _game.world().pointer();
  if (step.contains("frames")) {
    const long long n = step.at("frames").get<long long>();
    if (n < 0) throw StepError{"\"frames\" cannot be negative"};
    Frames(n);
  } else if (step.contains("seconds")) {
    const double s = step.at("seconds").get<double>();
    if (s < 0) throw StepError{"\"seconds\" cannot be negative"};
    Frames(static_cast<long long>(std::ceil(s * 30 - 1e-9)));
  } else if (step.contains("down")) {
    pointer.QueueDown(PointerArgument(step, "down"));
  } else if (step.contains("move")) {
    pointer.QueueMove(PointerArgument(step, "move"));
  } else if (step.contains("up")) {
    pointer.QueueUp(pointer.position());
  } else if (step.contains("playArea")) {
    // What the space bar or a pad's A does: pointer 0 on the game world, never on a button.
    const std::string edge = step.at("playArea").get<std::string>();
    if (edge == "down") {
      pointer.QueuePlayAreaDown();
    } else if (edge == "up") {
      pointer.QueueRelease();
    } else {
      throw StepError{"\"playArea\" is \"down\" or \"up\""};
    }
  } else if (step.contains("back")) {
    _game.world().QueueBackPress();
    Frames(1);
  } else if (step.contains("press")) {
    Press(step.at("press"));
  } else if (step.contains("until")) {
    if (!step.contains("timeout")) throw StepError{"\"until\" needs a \"timeout\" in seconds"};
    Until(step.at("until").get<std::string>(), step.at("timeout").get<double>());
  } else if (step.contains("dump")) {
    if (!_dump.is_open()) throw StepError{"\"dump\" needs --dump FILE"};
    _dump << TakeSnapshot(_game, step.at("dump").get<std::string>()).dump() << "\n";
    _dump.flush();
  } else if (step.contains("screenshot")) {
    const std::string path = step.at("screenshot").get<std::string>();
    if (!_screenshot(path)) throw StepError{"cannot write the screenshot " + path};
  } else {
    throw StepError{"unknown step " + step.dump()};
  }
}

void ScriptRunner::Press(const nlohmann::json& names) {
  std::vector<std::string> candidates;
  if (names.is_array()) {
    for (const auto& n : names) candidates.push_back(n.get<std::string>());
  } else {
    candidates.push_back(names.get<std::string>());
  }
  std::string problems;
  for (const std::string& name : candidates) {
    const PressTarget target = FindPressTarget(_game.world(), name);
    if (!target.problem.empty()) {
      problems += (problems.empty() ? "" : "; ") + target.problem;
      continue;
    }
    engine::Pointer& pointer = _game.world().pointer();
    pointer.QueueDown(target.screenPosition);
    Frames(1);
    pointer.QueueUp(target.screenPosition);
    Frames(1);
    return;
  }
  throw StepError{"cannot press: " + problems};
}

bool ScriptRunner::ConditionHolds(const std::string& path, const std::string& op,
                                  const nlohmann::json& value) {
  const nlohmann::json snapshot = TakeSnapshot(_game, "until");
  const nlohmann::json* actual = FindSnapshotValue(snapshot, path);
  return actual && Compare(*actual, op, value);
}

void ScriptRunner::Until(const std::string& condition, double timeoutSeconds) {
  const long long limit = static_cast<long long>(std::ceil(timeoutSeconds * 30));
  std::istringstream parts(condition);
  std::string path, op;
  parts >> path >> op;
  std::string rest;
  std::getline(parts, rest);
  const bool isObjectWait = op.empty();
  static const std::vector<std::string> kOps = {"==", "!=", "<", "<=", ">", ">="};
  nlohmann::json value;
  if (!isObjectWait) {
    if (std::find(kOps.begin(), kOps.end(), op) == kOps.end()) {
      throw StepError{"unknown comparison \"" + op + "\" in \"" + condition + "\""};
    }
    try {
      value = nlohmann::json::parse(rest);
    } catch (const nlohmann::json::exception&) {
      throw StepError{"the value in \"" + condition + "\" is not JSON"};
    }
  }
  for (long long frame = 0;; ++frame) {
    const bool done =
        isObjectWait ? _game.world().Find(path) != nullptr : ConditionHolds(path, op, value);
    if (done) return;
    if (frame >= limit) {
      throw StepError{"\"" + condition + "\" did not hold within " +
                      std::to_string(timeoutSeconds) + " s"};
    }
    Frames(1);
  }
}

}  // namespace tl
