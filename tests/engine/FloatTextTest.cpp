/*
 * Checks that a float written as its shortest text parses back to the same float, and that parsing
 * takes a text whole or gives nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/FloatText.h"

namespace {

TEST(FloatTextTest, ShortestTextReadsBackAsTheSameFloat) {
  EXPECT_EQ(engine::ShortestFloatText(0.1f), "0.1");
  EXPECT_EQ(engine::ShortestFloatText(100.f), "100");
  EXPECT_EQ(engine::ShortestFloatText(-2.5f), "-2.5");
  for (float value : {0.1f, 1.f / 3, 82552.625f, 1e-7f, 3.4e38f, -0.f}) {
    EXPECT_EQ(engine::ParseFloatText(engine::ShortestFloatText(value)), value) << value;
  }
}

TEST(FloatTextTest, ParsesTheWholeTextOrNothing) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  const Case cases[] = {
      {"0.5", 0.5f},          {"-3", -3.f},           {"1e3", 1000.f},       {"150", 150.f},
      {"", std::nullopt},     {" 1", std::nullopt},   {"+1", std::nullopt},  {"1x", std::nullopt},
      {"0x10", std::nullopt}, {"1.5%", std::nullopt}, {"abc", std::nullopt}, {"-", std::nullopt},
  };
  // A rejected text must give an empty optional. A result of 0 would differ from nullopt and fail,
  // so bad input can be told from a real zero.
  for (const Case& c : cases) EXPECT_EQ(engine::ParseFloatText(c.text), c.value) << c.text;
  EXPECT_EQ(engine::ParseDoubleText("0.1"), 0.1);
}

}  // namespace
