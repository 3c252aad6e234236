#include <gtest/gtest.h>

#include <algorithm>

#include "platform/FrameDamage.h"

namespace {

using platform::FrameDamage;
using Rect = FrameDamage::Rect;

// One frame of 320 x 320 pixels with the given things (key, rectangle) drawn in it.
void Frame(FrameDamage& damage, std::initializer_list<std::pair<std::uint64_t, Rect>> things,
           std::uint64_t frameKey = 1) {
  damage.Begin(320, 320);
  damage.SetFrameKey(frameKey);
  for (const auto& [key, bounds] : things) damage.Add(key, bounds);
  damage.Finish();
}

long long Area(const FrameDamage& damage) {
  long long area = 0;
  for (const Rect& r : damage.changed()) area += r.area();
  return area;
}

TEST(FrameDamageTest, OnlyWhatMovedOrChangedIsDrawnAgainWhereItWasAndWhereItIs) {
  FrameDamage damage;
  Frame(damage, {{7, {0, 0, 20, 20}}, {8, {200, 200, 230, 230}}});
  EXPECT_TRUE(damage.wholeFrameChanged()) << "nothing to keep before the first frame";
  ASSERT_EQ(damage.changed().size(), 1u);
  EXPECT_EQ(damage.changed()[0], damage.frame());

  // The same things, listed in another order: nothing changed.
  Frame(damage, {{8, {200, 200, 230, 230}}, {7, {0, 0, 20, 20}}});
  EXPECT_FALSE(damage.wholeFrameChanged());
  EXPECT_TRUE(damage.changed().empty());

  // Thing 8 moves: its old and new places (on the 32-pixel grid) change, thing 7's do not.
  Frame(damage, {{8, {260, 40, 290, 70}}, {7, {0, 0, 20, 20}}});
  EXPECT_EQ(Area(damage), 2 * 64 * 64);
  for (const Rect& r : damage.changed()) EXPECT_FALSE(r.Overlaps({0, 0, 20, 20}));

  // Thing 7 draws differently in the same place; thing 8 is gone.
  Frame(damage, {{9, {0, 0, 20, 20}}});
  EXPECT_EQ(Area(damage), 32 * 32 + 64 * 64);
}

TEST(FrameDamageTest, AFrameWideChangeOrANewSizeChangesTheWholeFrame) {
  FrameDamage damage;
  Frame(damage, {{7, {0, 0, 20, 20}}});
  Frame(damage, {{7, {0, 0, 20, 20}}}, 2);
  EXPECT_TRUE(damage.wholeFrameChanged());
  Frame(damage, {{7, {0, 0, 20, 20}}}, 2);
  EXPECT_FALSE(damage.wholeFrameChanged());
  damage.Begin(320, 160);
  damage.SetFrameKey(2);
  damage.Add(7, {0, 0, 20, 20});
  damage.Finish();
  EXPECT_TRUE(damage.wholeFrameChanged());
}

TEST(FrameDamageTest, ManyScatteredChangesBecomeAFewRectanglesInsideTheFrame) {
  FrameDamage damage;
  Frame(damage, {});
  damage.Begin(320, 320);
  damage.SetFrameKey(1);
  for (int i = 0; i < 40; ++i) {
    damage.AddChanged(
        {(i * 37) % 300 - 10, (i * 53) % 300 - 10, (i * 37) % 300 + 4, (i * 53) % 300 + 4});
  }
  damage.Finish();
  EXPECT_LE(damage.changed().size(), 8u);
  for (const Rect& r : damage.changed()) {
    EXPECT_GE(r.x0, 0);
    EXPECT_GE(r.y0, 0);
    EXPECT_LE(r.x1, 320);
    EXPECT_LE(r.y1, 320);
  }
  // Every change is inside some rectangle drawn again.
  for (int i = 0; i < 40; ++i) {
    const int x = std::max((i * 37) % 300 - 10, 0), y = std::max((i * 53) % 300 - 10, 0);
    bool inside = false;
    for (const Rect& r : damage.changed()) inside |= r.x0 <= x && x < r.x1 && r.y0 <= y && y < r.y1;
    EXPECT_TRUE(inside) << i;
  }
}

}  // namespace
