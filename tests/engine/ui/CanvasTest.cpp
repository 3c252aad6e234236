/*
 * Checks how a canvas converts between screen pixels, its own units and units counted from the top
 * left, and which graphics it lists for drawing. The tests set the screen size and read scale and
 * size straight back, with no frame in between. The reference canvas is 1080 by 1920.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Image.h"

namespace {

using ui_test::UiScene;

class CanvasTest : public UiScene {};

TEST_F(CanvasTest, ConvertsBetweenScreenPixelsCanvasUnitsAndTopLeftUnits) {
  const struct {
    int width, height;
    float scale;
  } screens[] = {{540, 960, 0.5f}, {1080, 1920, 1.0f}};
  for (const auto& s : screens) {
    engine::Screen::SetSize(s.width, s.height);
    engine::ui::Canvas& c = canvas();
    EXPECT_FLOAT_EQ(c.scaleFactor(), s.scale);
    EXPECT_EQ(c.size(), glm::vec2(1080, 1920));
    // This is half the screen width in pixels: 270 at scale 0.5 and 540 at scale 1, both 540
    // canvas units.
    EXPECT_EQ(c.ScreenToCanvas({270 * s.scale * 2, 0}), glm::vec2(540, 0));
    EXPECT_EQ(c.CanvasToScreen({1080, 1920}), glm::vec2(s.width, s.height));
    // The automation's (100, 300) from the top-left is 300 units below the top edge.
    EXPECT_EQ(c.TopLeftToCanvas({100, 300}), glm::vec2(100, 1620));
    EXPECT_EQ(c.TopLeftToScreen({100, 300}), glm::vec2(100, 1620) * s.scale);
    EXPECT_EQ(c.ScreenToTopLeft(glm::vec2(100, 1620) * s.scale), glm::vec2(100, 300));
    EXPECT_EQ(c.CanvasToTopLeft({0, 0}), glm::vec2(0, 1920));
  }
}

TEST_F(CanvasTest, OtherShapesKeepTheWholeReferenceCanvasVisibleAndGrowTheOtherWay) {
  // The smaller of the two ratios wins: 1080 / 1080 = 1 against 2400 / 1920 = 1.25.
  engine::Screen::SetSize(1080, 2400);  // a taller phone: width decides
  EXPECT_FLOAT_EQ(canvas().scaleFactor(), 1);
  EXPECT_EQ(canvas().size(), glm::vec2(1080, 2400));
  engine::Screen::SetSize(1200, 1600);  // a squat tablet: height decides
  EXPECT_FLOAT_EQ(canvas().scaleFactor(), 1600.0f / 1920);
  EXPECT_FLOAT_EQ(canvas().size().y, 1920);
  // 1600 / 1920 = 0.833 is below 1200 / 1080 = 1.11, so the canvas becomes 1440 units wide.
  EXPECT_FLOAT_EQ(canvas().size().x, 1200 / (1600.0f / 1920));
  // A scale of 0 would make the conversions divide by zero, so the canvas falls back to scale 1
  // and its reference size.
  engine::Screen::SetSize(0, 0);  // a minimised window
  EXPECT_FLOAT_EQ(canvas().scaleFactor(), 1);
  EXPECT_EQ(canvas().size(), glm::vec2(1080, 1920));
}

TEST_F(CanvasTest, GraphicsAreListedInDrawingOrderAndOnlyWhileShown) {
  using engine::ui::CreateImage;
  auto& back = CreateImage(canvasObject, "back");
  auto& panel = CreateImage(canvasObject, "panel");
  auto& inPanel = CreateImage(panel.gameObject(), "inPanel");
  auto& front = CreateImage(canvasObject, "front");
  std::vector<engine::ui::Graphic*> drawn;
  canvas().CollectGraphics(drawn);
  // A parent comes before its children, and siblings follow in the order they were created.
  EXPECT_EQ(drawn, (std::vector<engine::ui::Graphic*>{&back, &panel, &inPanel, &front}));
  // Switching the object off takes its child inPanel along, while disabling front affects that one
  // component.
  panel.gameObject().SetActive(false);
  front.SetEnabled(false);
  drawn.clear();
  canvas().CollectGraphics(drawn);
  EXPECT_EQ(drawn, (std::vector<engine::ui::Graphic*>{&back}));
}

}  // namespace
