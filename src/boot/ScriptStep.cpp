/*
 * Turns one line of JSON into a ScriptStep or throws ScriptStepError with the reason. Parse makes
 * sure the line is an object that asks for no more than one action, then hands the value to the
 * reader for that action, which checks it and fills the fields that kind uses. The readers share
 * Member for required keys and Fail for messages, which mostly quote the key and the value found.
 * Durations leave here as frame counts, whether written as frames, seconds or a timeout, so the
 * code that runs a step never handles seconds.
 */
#include "boot/ScriptStep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace tl {

namespace {

// Canvas positions are a few thousand units at most; far beyond that a number is a typo.
constexpr double kMaxCanvasUnits = 1'000'000;

// Marked noreturn because callers carry on as if the check had passed: Member, for one,
// dereferences its iterator right after the call.
[[noreturn]] void Fail(const std::string& problem) { throw ScriptStepError(problem); }

std::string Quoted(std::string_view key) {
  // Not `"\"" + std::string(key)`, which GCC 12 at -O3 flags falsely (-Wrestrict).
  std::string quoted(1, '"');
  return quoted.append(key).append(1, '"');
}

// The result refers into `step`, so it must not outlive the parsed line.
const nlohmann::json& Member(const nlohmann::json& step, std::string_view key) {
  const auto found = step.find(key);
  if (found == step.end()) Fail("the step needs " + Quoted(key));
  return *found;
}

std::string Text(const nlohmann::json& step, std::string_view key) {
  const nlohmann::json& value = Member(step, key);
  if (!value.is_string()) Fail(Quoted(key) + " needs a text, got " + value.dump());
  return value.get<std::string>();
}

// A whole, non-negative count of frames no larger than a step may run.
long long FrameCount(const nlohmann::json& step, std::string_view key) {
  const nlohmann::json& value = Member(step, key);
  // A number written with a fraction or exponent is a float to the library, so 2.0 is refused here
  // as well as 2.5.
  if (!value.is_number_integer()) {
    Fail(Quoted(key) + " needs a whole number of frames, got " + value.dump());
  }
  // The parser stores integers without a minus sign as unsigned. They are compared before the
  // conversion, since a value beyond the range of long long would otherwise turn negative and slip
  // under the limit.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(ScriptStep::kMaxFrames)) {
      Fail(Quoted(key) + " is " + value.dump() + ", more than a step may run (" +
           std::to_string(ScriptStep::kMaxFrames) + " frames)");
    }
    return value.get<long long>();
  }
  // From parsed text, only a number written with a minus sign gets this far.
  const long long frames = value.get<long long>();
  if (frames < 0) Fail(Quoted(key) + " cannot be negative, got " + value.dump());
  if (frames > ScriptStep::kMaxFrames) {
    Fail(Quoted(key) + " is " + value.dump() + ", more than a step may run (" +
         std::to_string(ScriptStep::kMaxFrames) + " frames)");
  }
  return frames;
}

// Seconds as frames at the fixed step, rounded up; a whole number of frames stays exact.
long long SecondsAsFrames(const nlohmann::json& step, std::string_view key) {
  const nlohmann::json& value = Member(step, key);
  if (!value.is_number()) Fail(Quoted(key) + " needs a number of seconds, got " + value.dump());
  const double seconds = value.get<double>();
  if (seconds < 0) Fail(Quoted(key) + " cannot be negative, got " + value.dump());
  constexpr double kMaxSeconds = ScriptStep::kMaxFrames / ScriptStep::kFramesPerSecond;
  // The limit is 30,000,000 / 30 = 1,000,000 seconds, which also keeps the cast below in range.
  // The test is negated so that a NaN would fail it too.
  if (!(seconds <= kMaxSeconds)) {
    Fail(Quoted(key) + " is " + value.dump() + ", more than a step may run (" +
         std::to_string(static_cast<long long>(kMaxSeconds)) + " s)");
  }
  // The small subtraction absorbs rounding noise: 8.3 * 30 comes out as slightly more than 249,
  // and without it ceil would give 250. A real fraction still rounds up, so 0.05 s is 1.5 and
  // becomes 2 frames.
  return static_cast<long long>(std::ceil(seconds * ScriptStep::kFramesPerSecond - 1e-9));
}

glm::vec2 CanvasPoint(const nlohmann::json& step, std::string_view key) {
  const nlohmann::json& at = Member(step, key);
  const auto isCoordinate = [](const nlohmann::json& v) {
    return v.is_number() && std::abs(v.get<double>()) <= kMaxCanvasUnits;
  };
  // The order matters: the elements may be indexed only once the value is known to be an array of
  // two. The bound applies to both signs, so negative coordinates are accepted.
  if (!at.is_array() || at.size() != 2 || !isCoordinate(at[0]) || !isCoordinate(at[1])) {
    Fail(Quoted(key) + " needs [x, y] in canvas units, got " + at.dump());
  }
  return {at[0].get<float>(), at[1].get<float>()};
}

// A single name becomes a list of one and an empty list is refused, so a press step has at least
// one candidate to try or report.
std::vector<std::string> Names(const nlohmann::json& step) {
  const nlohmann::json& names = Member(step, "press");
  if (names.is_string()) return {names.get<std::string>()};
  if (!names.is_array() || names.empty()) {
    Fail("\"press\" needs a name or a list of names, got " + names.dump());
  }
  std::vector<std::string> list;
  for (const nlohmann::json& name : names) {
    if (!name.is_string()) Fail("\"press\" needs names as texts, got " + name.dump());
    list.push_back(name.get<std::string>());
  }
  return list;
}

// Splits the condition at white space. "game.drag.player.rpm >= 3000" gives the path, the
// comparison ">=" and the JSON value 3000; a lone word is an object's name. The timeout goes into
// `frames`.
void ReadUntil(const nlohmann::json& step, ScriptStep& parsed) {
  parsed.condition = Text(step, "until");
  if (!step.contains("timeout")) Fail("\"until\" needs a \"timeout\" in seconds");
  parsed.frames = SecondsAsFrames(step, "timeout");
  std::istringstream parts(parsed.condition);
  parts >> parsed.text >> parsed.comparison;
  if (parsed.text.empty()) Fail("\"until\" needs an object name or a condition");
  // A second word is taken for a comparison, so an object whose name contains a space cannot be
  // waited for: "Play Button" fails with the unknown comparison "Button".
  if (parsed.comparison.empty()) {
    parsed.kind = ScriptStep::Kind::UntilObject;
    return;
  }
  parsed.kind = ScriptStep::Kind::UntilValue;
  // Keep this list in step with the runner's Compare, which answers false for an operator it does
  // not know and would let the step time out instead of failing here.
  static constexpr std::array<std::string_view, 6> kComparisons = {"==", "!=", "<",
                                                                   "<=", ">",  ">="};
  if (std::find(kComparisons.begin(), kComparisons.end(), parsed.comparison) ==
      kComparisons.end()) {
    Fail("unknown comparison \"" + parsed.comparison + "\" in \"" + parsed.condition + "\"");
  }
  std::string rest;
  // Takes the whole remainder, so a quoted text may contain spaces; JSON skips the blank in front.
  std::getline(parts, rest);
  // The last argument turns exceptions off, so a bad or absent value comes back as discarded.
  // Texts need their JSON quotes: == up is refused, == "up" is read.
  parsed.value = nlohmann::json::parse(rest, nullptr, false);
  if (parsed.value.is_discarded()) Fail("the value in \"" + parsed.condition + "\" is not JSON");
}

}  // namespace

ScriptStep ScriptStep::Parse(std::string_view line) {
  nlohmann::json step;
  try {
    step = nlohmann::json::parse(line);
  } catch (const nlohmann::json::exception& error) {
    // nlohmann's message: "[json.exception.parse_error.101] parse error at line 1, column 5: ...".
    std::string message = error.what();
    if (const auto start = message.find("] "); start != std::string::npos)
      message.erase(0, start + 2);
    Fail("not JSON: " + message);
  }
  if (!step.is_object() || step.empty()) Fail("a step is a JSON object");
  // Only one of them would run, silently: a step does one thing.
  static constexpr std::array<std::string_view, 12> kActions = {
      "frames", "seconds", "down",  "move", "up",         "playArea",
      "back",   "press",   "until", "dump", "screenshot", "paste"};
  std::string actions;
  // A new action needs an entry here as well as a branch below; without the entry it could be
  // combined with another action and one of the two would be dropped.
  for (const std::string_view action : kActions) {
    if (step.contains(action)) actions += (actions.empty() ? "" : " and ") + Quoted(action);
  }
  // No action's name contains " and ", so finding it means that at least two were joined.
  if (actions.find(" and ") != std::string::npos) {
    Fail("a step does one thing, this one asks for " + actions);
  }
  ScriptStep parsed;
  if (step.contains("frames")) {
    parsed.kind = Kind::Frames;
    parsed.frames = FrameCount(step, "frames");
  } else if (step.contains("seconds")) {
    parsed.kind = Kind::Frames;
    parsed.frames = SecondsAsFrames(step, "seconds");
  } else if (step.contains("down")) {
    parsed.kind = Kind::Down;
    parsed.canvasPoint = CanvasPoint(step, "down");
  } else if (step.contains("move")) {
    parsed.kind = Kind::Move;
    parsed.canvasPoint = CanvasPoint(step, "move");
  } else if (step.contains("up")) {
    // Only the key's presence counts here and for "back"; the value is not looked at.
    parsed.kind = Kind::Up;
  } else if (step.contains("playArea")) {
    const nlohmann::json& edge = step.at("playArea");
    // Comparing the JSON value directly copes with any type: a number or an object is simply
    // unequal to both and is reported.
    if (edge != "down" && edge != "up") {
      Fail("\"playArea\" is \"down\" or \"up\", got " + edge.dump());
    }
    parsed.kind = edge == "down" ? Kind::PlayAreaDown : Kind::PlayAreaUp;
  } else if (step.contains("back")) {
    parsed.kind = Kind::Back;
  } else if (step.contains("press")) {
    parsed.kind = Kind::Press;
    parsed.names = Names(step);
  } else if (step.contains("until")) {
    ReadUntil(step, parsed);
  } else if (step.contains("dump")) {
    parsed.kind = Kind::Dump;
    parsed.text = Text(step, "dump");
  } else if (step.contains("screenshot")) {
    parsed.kind = Kind::Screenshot;
    parsed.text = Text(step, "screenshot");
  } else if (step.contains("paste")) {
    parsed.kind = Kind::Paste;
    parsed.text = Text(step, "paste");
  } else {
    Fail("unknown step " + step.dump());
  }
  return parsed;
}

}  // namespace tl
