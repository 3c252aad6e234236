#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Mathf.h"
#include "engine/NumberFormat.h"

namespace {

using engine::NumberFormat::Format;

TEST(NumberFormat, RoundsHalfAwayFromZeroAfterSevenSignificantDigits) {
  struct Case {
    float value;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {2.5f, "F0", "3"},
      {3.5f, "F0", "4"},
      {-2.5f, "F0", "-3"},
      {12.45f, "F1", "12.5"},
      {0.05f, "F1", "0.1"},
      {1.5f, "F4", "1.5000"},
      {999.95f, "F1", "1000.0"},
      {-0.4f, "F0", "0"},
      {-5, "000", "-005"},
      {7.5f, "00", "08"},
      {12345, "0000", "12345"},
      {1.5f, "0.##", "1.5"},
      {1.005f, "0.##", "1.01"},
      {2, "0.##", "2"},
      {1.234f, "0.##", "1.23"},
      {0.0456f, "F2", "0.05"},
      {1234567.5f, "F0", "1234568"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " as " << c.pattern;
  }
}

// Floats with more than seven significant digits that lie exactly halfway at the seventh: the
// first step rounds them away from zero too, where printf would pick the even digit.
TEST(NumberFormat, ExactTiesAtTheSeventhDigitRoundAwayFromZero) {
  struct Case {
    float value;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {8056602.5f, "F0", "8056603"},
      {-8056602.5f, "F0", "-8056603"},
      {8056603.5f, "F0", "8056604"},
      {-471653.25f, "F1", "-471653.3"},
      {471653.75f, "F1", "471653.8"},
      {82552.625f, "F2", "82552.63"},
      {82552.625f, "F4", "82552.6300"},
      {-25073.625f, "0.##", "-25073.63"},
      {1234.5625f, "0.#", "1234.6"},
      {4194302.5f, "0", "4194303"},
      {4194302.5f, "00000000", "04194303"},
      {-4194302.5f, "000", "-4194303"},
      // Seven digits or fewer are exact already; only the format's own places round.
      {1234.5f, "F0", "1235"},
      {0.125f, "F2", "0.13"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " as " << c.pattern;
  }
}

TEST(NumberFormat, DoublesKeepFifteenDigitsAndTheirTiesRoundAwayFromZero) {
  using engine::NumberFormat::Fixed;
  EXPECT_EQ(Fixed(0.125, 2), "0.13");
  EXPECT_EQ(Fixed(123456789.125, 2), "123456789.13");
  // Sixteen digits, the last an exact 5 after an even fifteenth.
  EXPECT_EQ(Fixed(1234567890123445.0, 0), "1234567890123450");
  EXPECT_EQ(Fixed(-1234567890123445.0, 0), "-1234567890123450");
}

// A damaged saved value or a runaway sum must still print, never read past a buffer.
TEST(NumberFormat, NonFiniteAndOutOfRangeValuesPrint) {
  using engine::NumberFormat::Fixed;
  const float infinity = std::numeric_limits<float>::infinity();
  EXPECT_EQ(Format(infinity, "F2"), "Infinity");
  EXPECT_EQ(Format(-infinity, "000"), "-Infinity");
  EXPECT_EQ(Format(std::numeric_limits<float>::quiet_NaN(), "0.##"), "NaN");
  EXPECT_EQ(Fixed(std::numeric_limits<double>::infinity(), 0), "Infinity");
  EXPECT_EQ(Fixed(1e40, 0), "1" + std::string(40, '0'));
  EXPECT_EQ(Fixed(std::numeric_limits<double>::max(), 1).size(), 311u);
  EXPECT_EQ(Format(std::numeric_limits<float>::max(), "F0"),
            "340282300000000000000000000000000000000");
  EXPECT_EQ(Fixed(std::numeric_limits<double>::denorm_min(), 4), "0.0000");
  EXPECT_EQ(Format(-std::numeric_limits<float>::denorm_min(), "F2"), "0.00");
  EXPECT_EQ(Format(1e-30f, "0.##"), "0");
}

TEST(Mathf, RoundToIntIsHalfToEven) {
  EXPECT_EQ(engine::Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(engine::Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(engine::Mathf::RoundToInt(-2.5f), -2);
  EXPECT_FLOAT_EQ(engine::Mathf::Lerp(0, 10, 1.5f), 10);
}

TEST(AnimationCurve, HermiteBetweenKeysAndClampedOutside) {
  const engine::AnimationCurve empty;
  EXPECT_EQ(empty.Evaluate(0.5f), 0);
  // A straight line written as Hermite keys with slope 2 evaluates exactly on the line.
  const engine::AnimationCurve line({{0, 0, 2, 2}, {1, 2, 2, 2}});
  EXPECT_NEAR(line.Evaluate(0.25f), 0.5f, 1e-6);
  EXPECT_NEAR(line.Evaluate(-3), 0, 1e-6);
  EXPECT_NEAR(line.Evaluate(7), 2, 1e-6);
  // Flat tangents give the smoothstep shape: a quarter in, 0.15625 of the rise.
  const engine::AnimationCurve ease({{0, 0, 0, 0}, {2, 1, 0, 0}});
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.15625f, 1e-6);
}

}  // namespace
