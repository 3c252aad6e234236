#include <gtest/gtest.h>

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

TEST(NumberFormat, DoublesKeepFifteenDigits) {
  EXPECT_EQ(engine::NumberFormat::Fixed(0.125, 2), "0.13");
  EXPECT_EQ(engine::NumberFormat::Fixed(123456789.125, 2), "123456789.13");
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
