/*
 * Checks that marked-up text is split into runs, each with its text and the style in force there.
 * Open tags change the base style and closing tags bring the outer style back. Markup that cannot
 * be understood is kept as text, so nothing the player should read is lost.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace {

using engine::ui::RichText;
using engine::ui::TextRun;
using engine::ui::TextStyle;

const TextStyle kBase{{1, 1, 1, 1}, 40, false};

TEST(RichText, ColourTagsSplitTheTextIntoRuns) {
  const auto runs = RichText::Parse("Win <color=#FF8000>x2</color> money", kBase);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0], (TextRun{"Win ", kBase}));
  EXPECT_EQ(runs[1].text, "x2");
  EXPECT_NEAR(runs[1].style.color.r, 1, 1e-6);
  EXPECT_NEAR(runs[1].style.color.g, 128 / 255.0f, 1e-6);
  EXPECT_NEAR(runs[1].style.color.b, 0, 1e-6);
  EXPECT_EQ(runs[2], (TextRun{" money", kBase}));
}

TEST(RichText, ReadsEveryColourForm) {
  const struct {
    const char* value;
    glm::vec4 color;
  } cases[] = {
      {"#00FF00", {0, 1, 0, 1}}, {"#FF000080", {1, 0, 0, 128 / 255.0f}},
      {"#F00", {1, 0, 0, 1}},    {"\"#0000FF\"", {0, 0, 1, 1}},
      {"red", {1, 0, 0, 1}},     {"yellow", {1, 1, 0, 1}},
      {"white", {1, 1, 1, 1}},   {"black", {0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    const auto color = RichText::ParseColor(c.value);
    ASSERT_TRUE(color) << c.value;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR((*color)[i], c.color[i], 1e-6) << c.value;
  }
  // Wrong digit count, digits that are not hexadecimal, a word that merely begins with a colour
  // name, and no value at all.
  for (const char* bad : {"#12345", "#GG0000", "reddish", ""}) {
    EXPECT_FALSE(RichText::ParseColor(bad)) << bad;
  }
}

TEST(RichText, TagsNestAndBoldAndSizeApply) {
  const auto runs =
      RichText::Parse("<b>Level <size=60><color=red>5</color></size></b> of <size=50%>9", kBase);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "Level ");
  EXPECT_TRUE(runs[0].style.bold);
  EXPECT_EQ(runs[1].text, "5");
  EXPECT_EQ(runs[1].style.size, 60);
  EXPECT_EQ(runs[1].style.color, glm::vec4(1, 0, 0, 1));
  EXPECT_TRUE(runs[1].style.bold);
  EXPECT_EQ(runs[2], (TextRun{" of ", kBase}));
  // The percentage is taken of the base size: 50% of 40 is 20.
  EXPECT_EQ(runs[3].style.size, 20);  // unclosed: to the end
  // A signed size is added to the base, 40 + 10, where a bare number replaces it.
  EXPECT_EQ(RichText::Parse("<size=+10>a", kBase)[0].style.size, 50);
}

TEST(RichText, UnknownOrBrokenTagsStayTextAndAFadedLabelFadesTaggedWords) {
  // An unknown tag, a known tag with a bad value and a lone "<" all come through unchanged.
  EXPECT_EQ(RichText::StripTags("a <i>b</i> <color=nope>c 1 < 2"),
            "a <i>b</i> <color=nope>c 1 < 2");
  EXPECT_EQ(RichText::StripTags("<color=#FFFFFF>+</color>25"), "+25");
  EXPECT_TRUE(RichText::Parse("", kBase).empty());
  TextStyle faded = kBase;
  faded.color.a = 0.5f;
  const auto runs = RichText::Parse("<color=#FF000080>x</color>", faded);
  ASSERT_EQ(runs.size(), 1u);
  // The tag's alpha is multiplied by the label's: 0.5 * 128 / 255 is about 0.25.
  EXPECT_NEAR(runs[0].style.color.a, 0.5f * 128 / 255.0f, 1e-6);
}

}  // namespace
