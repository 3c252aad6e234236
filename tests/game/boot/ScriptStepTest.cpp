/*
 * Checks how one line of a script turns into a step, without starting a game. One test parses
 * well-formed lines and compares the fields they fill; the other feeds refused lines through a
 * helper that turns the thrown error into text, then looks for the expected reason in it. Lengths
 * given in seconds are expected as frame counts, at 30 frames to the second.
 */
#include <gtest/gtest.h>

#include "boot/ScriptStep.h"

namespace {

using tl::ScriptStep;

// Returns an empty string when the line parses, so a bad step that is wrongly accepted fails the
// search for its reason. An exception of another type is not caught here and fails the test.
std::string ErrorOf(const std::string& line) {
  try {
    ScriptStep::Parse(line);
  } catch (const tl::ScriptStepError& error) {
    return error.what();
  }
  return "";
}

TEST(ScriptStep, EveryKindOfStepReads) {
  EXPECT_EQ(ScriptStep::Parse(R"({"frames": 3})").frames, 3);
  EXPECT_EQ(ScriptStep::Parse(R"({"frames": 0})").frames, 0);
  // A whole number of frames stays exact; anything more rounds up to the next frame.
  EXPECT_EQ(ScriptStep::Parse(R"({"seconds": 0.1})").frames, 3);
  // 0.04 s is 1.2 frames, which becomes 2.
  EXPECT_EQ(ScriptStep::Parse(R"({"seconds": 0.04})").frames, 2);
  EXPECT_EQ(ScriptStep::Parse(R"({"down": [540, 1500.5]})").canvasPoint.y, 1500.5f);
  EXPECT_EQ(ScriptStep::Parse(R"({"press": ["a", "b"]})").names.size(), 2u);
  EXPECT_EQ(ScriptStep::Parse(R"({"playArea": "down"})").kind, ScriptStep::Kind::PlayAreaDown);
  EXPECT_EQ(ScriptStep::Parse(R"({"back": true})").kind, ScriptStep::Kind::Back);
  // The condition splits into path, comparison and value, while the timeout of 1 s lands in the
  // same field a plain wait uses, as 30 frames.
  const ScriptStep wait = ScriptStep::Parse(R"({"until": "game.nitro >= 2", "timeout": 1})");
  EXPECT_EQ(wait.kind, ScriptStep::Kind::UntilValue);
  EXPECT_EQ(wait.text, "game.nitro");
  EXPECT_EQ(wait.comparison, ">=");
  EXPECT_EQ(wait.value, 2);
  EXPECT_EQ(wait.frames, 30);
  // With no comparison in the text, the step waits for an object by name instead.
  EXPECT_EQ(ScriptStep::Parse(R"({"until": "dragButton", "timeout": 5})").kind,
            ScriptStep::Kind::UntilObject);
}

TEST(ScriptStep, BadStepsAreRefusedWithTheirReason) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // 1e300 fits a double and so reaches the range checks, while 1e400 does not and is refused as
  // JSON. 18446744073709551615 is the largest unsigned 64-bit number; it must be reported as too
  // large, not wrap to a negative count.
  const Case cases[] = {
      {R"({"frames": 1e30})", "\"frames\" needs a whole number of frames, got 1e+30"},
      {R"({"frames": 2.5})", "\"frames\" needs a whole number of frames, got 2.5"},
      {R"({"frames": true})", "\"frames\" needs a whole number of frames, got true"},
      {R"({"frames": -5})", "\"frames\" cannot be negative"},
      {R"({"frames": 18446744073709551615})", "more than a step may run (30000000 frames)"},
      {R"({"seconds": 1e300})", "more than a step may run (1000000 s)"},
      {R"({"seconds": -1})", "\"seconds\" cannot be negative"},
      {R"({"seconds": "ten"})", "\"seconds\" needs a number of seconds"},
      {R"({"until": "dragButton", "timeout": 1e300})", "\"timeout\" is 1e+300, more than"},
      {R"({"until": "dragButton"})", "\"until\" needs a \"timeout\" in seconds"},
      {R"({"until": "a ~ 3", "timeout": 1})", "unknown comparison \"~\""},
      {R"({"until": "a == nope", "timeout": 1})", "the value in \"a == nope\" is not JSON"},
      {R"({"until": " ", "timeout": 1})", "\"until\" needs an object name or a condition"},
      {R"({"press": []})", "\"press\" needs a name or a list of names, got []"},
      {R"({"press": ["a", 3]})", "\"press\" needs names as texts, got 3"},
      {R"({"down": [1, 1e300]})", "\"down\" needs [x, y] in canvas units"},
      {R"({"move": "here"})", "\"move\" needs [x, y] in canvas units"},
      {R"({"dump": 5})", "\"dump\" needs a text, got 5"},
      {R"({"playArea": "sideways"})", "\"playArea\" is \"down\" or \"up\", got \"sideways\""},
      {R"({"jump": 1})", "unknown step {\"jump\":1}"},
      {R"({"frames": 5, "dump": "x"})",
       "a step does one thing, this one asks for \"frames\" and "
       "\"dump\""},
      {R"({"press": "a", "up": true, "back": true})", "\"up\" and \"back\" and \"press\""},
      {R"([1])", "a step is a JSON object"},
      {R"({"frames": 1e400})", "not JSON: "},
      {"{not json", "not JSON: "},
  };
  // Each reason is only a part of the message, so wording around it may change freely.
  for (const Case& c : cases) {
    EXPECT_NE(ErrorOf(c.line).find(c.reason), std::string::npos)
        << c.line << " gave \"" << ErrorOf(c.line) << "\"";
  }
}

}  // namespace
