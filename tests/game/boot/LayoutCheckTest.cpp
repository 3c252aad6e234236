#include <gtest/gtest.h>

#include <string>

#include "boot/LayoutCheck.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace {

using tl::LayoutCheck;

// A made-up frame of 60 x 40 pixels, filled with one colour, and labels whose glyphs are
// painted into it as solid blocks.
class LayoutFrameTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 60;
  static constexpr int kHeight = 40;

  void SetUp() override {
    frame.width = kWidth;
    frame.height = kHeight;
    Fill(frame.shown, {30, 40, 80});
    Fill(frame.withoutText, {30, 40, 80});
  }

  static void Fill(std::vector<std::uint8_t>& pixels, glm::ivec3 colour) {
    pixels.clear();
    for (int i = 0; i < kWidth * kHeight; ++i) {
      pixels.insert(pixels.end(),
                    {static_cast<std::uint8_t>(colour.r), static_cast<std::uint8_t>(colour.g),
                     static_cast<std::uint8_t>(colour.b), 255});
    }
  }

  // A label with one glyph over `box`, painted in `colour` where `painted` (or not at all, as
  // for a label that a panel covers).
  void Label(const std::string& text, engine::ui::Rect box, glm::ivec3 colour,
             bool painted = true) {
    auto& object = world.CreateGameObject(text + "Label");
    auto& label = object.AddComponent<engine::ui::Text>();
    label.SetText(text);
    frame.texts.push_back({&label, {box}});
    if (!painted) return;
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
      for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
        std::uint8_t* p = &frame.shown[static_cast<size_t>((y * kWidth + x) * 4)];
        p[0] = static_cast<std::uint8_t>(colour.r);
        p[1] = static_cast<std::uint8_t>(colour.g);
        p[2] = static_cast<std::uint8_t>(colour.b);
      }
    }
  }

  std::vector<std::string> Check() { return LayoutCheck::Check(world, frame); }

  engine::World world;
  engine::ui::LayoutFrame frame;
};

TEST(LayoutCheckTest, ContrastFollowsWcagRelativeLuminance) {
  const float white = LayoutCheck::RelativeLuminance({1, 1, 1});
  const float black = LayoutCheck::RelativeLuminance({0, 0, 0});
  EXPECT_FLOAT_EQ(white, 1);
  EXPECT_FLOAT_EQ(black, 0);
  EXPECT_FLOAT_EQ(LayoutCheck::ContrastRatio(white, black), 21);
  EXPECT_FLOAT_EQ(LayoutCheck::ContrastRatio(black, white), 21);
  EXPECT_FLOAT_EQ(LayoutCheck::ContrastRatio(0.3f, 0.3f), 1);
  // #777777 on white, the usual example of a grey just short of 4.5 : 1.
  const float grey = LayoutCheck::RelativeLuminance(glm::vec3(0x77 / 255.0f));
  EXPECT_NEAR(LayoutCheck::ContrastRatio(grey, white), 4.48f, 0.01f);
  // Green weighs most, blue least.
  EXPECT_GT(LayoutCheck::RelativeLuminance({0, 1, 0}), LayoutCheck::RelativeLuminance({1, 0, 0}));
  EXPECT_GT(LayoutCheck::RelativeLuminance({1, 0, 0}), LayoutCheck::RelativeLuminance({0, 0, 1}));
}

TEST_F(LayoutFrameTest, ALightLabelClearOfTheOthersReadsWell) {
  Label("26", {{4, 4}, {20, 16}}, {255, 255, 255});
  Label("mph", {{24, 4}, {40, 16}}, {255, 220, 80});
  EXPECT_TRUE(Check().empty());
}

TEST_F(LayoutFrameTest, ADarkLabelOnADarkBarStandsOutTooLittle) {
  Label("26", {{4, 4}, {20, 16}}, {60, 70, 120});
  const auto faults = Check();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("\"26\""), std::string::npos) << faults[0];
  EXPECT_NE(faults[0].find("less than 4.5 : 1"), std::string::npos) << faults[0];
}

TEST_F(LayoutFrameTest, LabelsWhoseLettersShareMoreThanTheirRimsOverlap) {
  Label("Tap to continue", {{4, 4}, {30, 16}}, {255, 255, 255});
  Label("POWER", {{26, 10}, {50, 24}}, {255, 220, 80});
  // Boxes that meet along an edge, or share a pixel of antialiased rim, only touch.
  Label("TUNING", {{4, 16}, {20, 28}}, {255, 255, 255});
  Label("Level 1", {{4, 27}, {20, 36}}, {255, 255, 255});
  const auto faults = Check();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0],
            "\"Tap to continue\" (Tap to continueLabel) and \"POWER\" (POWERLabel) overlap");
}

TEST_F(LayoutFrameTest, ALabelThatShowsNowhereIsNeitherReadNorInTheWay) {
  Label("LOADING", {{4, 4}, {40, 16}}, {255, 255, 255}, false);
  Label("Tap to continue", {{10, 8}, {50, 20}}, {255, 255, 255});
  EXPECT_TRUE(Check().empty());
}

TEST_F(LayoutFrameTest, ALabelShowingBesideTheOneOverItStillOverlapsIt) {
  // The lock text of a closed card over its name: the name shows on either side.
  Label("WINDOW", {{4, 4}, {50, 16}}, {255, 255, 255});
  Label("BUY TIRES FIRST", {{14, 6}, {40, 14}}, {255, 220, 80});
  const auto faults = Check();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("overlap"), std::string::npos) << faults[0];
}

}  // namespace
