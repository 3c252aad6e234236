/*
 * Checks how anchors, pivot, anchored position and size delta become a rectangle on the canvas,
 * and how scale and rotation pass from parent to child. Elements start centred in their parent, so
 * on the 1080 x 1920 canvas the usual reference point is (540, 960). Results are read straight
 * after the setters without running a frame, so the layout has to be current whenever it is asked
 * for.
 */
#include <gtest/gtest.h>

#include <array>

#include "UiTestScene.h"
#include "engine/Transform.h"

namespace {

using engine::ui::RectTransform;
using ui_test::UiScene;

class RectTransformTest : public UiScene {
 protected:
  RectTransform& Element(engine::GameObject& parent) {
    return engine::ui::CreateRect(parent, "element");
  }
  // Corner 0 is the bottom left and corner 2 the top right. Two opposite corners settle an upright
  // rectangle, but not a turned one.
  static void ExpectCorners(const RectTransform& rect, glm::vec2 bottomLeft, glm::vec2 topRight) {
    const auto corners = rect.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, bottomLeft.x, 1e-3);
    EXPECT_NEAR(corners[0].y, bottomLeft.y, 1e-3);
    EXPECT_NEAR(corners[2].x, topRight.x, 1e-3);
    EXPECT_NEAR(corners[2].y, topRight.y, 1e-3);
  }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
  const struct {
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, bottomLeft, topRight;
  } cases[] = {
      // centred point anchor, moved right and down
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -200}, {200, 100}, {540, 710}, {740, 810}},
      // stretched over the parent with a 20-unit margin
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20}, {1060, 1900}},
      // top-left corner, pivot top-left, 50 units in
      {{0, 1}, {0, 1}, {0, 1}, {50, -50}, {100, 100}, {50, 1770}, {150, 1870}},
      // a bar along the bottom, pivot at its bottom
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 80}, {0, 10}, {1080, 90}},
  };
  // In the first case the anchor is (540, 960), the offset moves the pivot to (640, 760), and half
  // of 200 x 100 on either side gives 540..740 and 710..810. With stretched anchors the size delta
  // is added to the anchored span: 1080 - 40 = 1040 wide.
  for (const auto& c : cases) {
    RectTransform& rect = Element(canvasObject);
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.anchoredPosition);
    rect.SetSizeDelta(c.sizeDelta);
    ExpectCorners(rect, c.bottomLeft, c.topRight);
  }
}

TEST_F(RectTransformTest, ParentsScaleAndRotationCarryToChildren) {
  RectTransform& parent = Element(canvasObject);
  parent.SetSizeDelta({200, 200});
  parent.transform().SetLocalScale({2, 2, 1});
  RectTransform& child = Element(parent.gameObject());
  child.SetAnchors({1, 1}, {1, 1});  // the parent's top-right corner
  child.SetSizeDelta({10, 10});
  // The doubled parent reaches 200 units from its centre, and the child's half size of 5 doubles
  // to 10.
  ExpectCorners(child, {540 + 200 - 10, 960 + 200 - 10}, {540 + 200 + 10, 960 + 200 + 10});

  parent.transform().SetLocalScale({1, 1, 1});
  parent.transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
  child.SetAnchors({1, 0.5f}, {1, 0.5f});  // the parent's right edge turns to the top
  EXPECT_NEAR(child.position().x, 540, 1e-3);
  EXPECT_NEAR(child.position().y, 960 + 100, 1e-3);
  EXPECT_TRUE(child.ContainsCanvasPoint({540 + 4, 1060 - 4}));
  // 150 units out is beyond the parent's half width of 100, though it would be inside if the
  // earlier doubling still held.
  EXPECT_FALSE(parent.ContainsCanvasPoint({540 + 150, 960}));
}

TEST_F(RectTransformTest, AFlattenedElementContainsNothing) {
  RectTransform& rect = Element(canvasObject);
  rect.transform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(rect.ContainsCanvasPoint({540, 960}));
  rect.transform().SetLocalScale({1, 1, 0});  // a flat z scale does not matter on a flat UI
  EXPECT_TRUE(rect.ContainsCanvasPoint({540, 960}));
}

TEST_F(RectTransformTest, LocalAndCanvasPositionsWriteTheAnchoredPosition) {
  RectTransform& marker = Element(canvasObject);
  marker.SetLocalPosition({-340, 48, 0});
  EXPECT_EQ(marker.anchoredPosition(), glm::vec2(-340, 48));
  marker.SetAnchors({0, 0}, {0, 0});
  // Moving the anchors keeps the anchored position. The local position is measured from the
  // parent's centre, so it shifts by the way to the bottom-left corner, (-540, -960).
  EXPECT_EQ(marker.localPosition(), glm::vec3(-540 - 340, -960 + 48, 0));

  RectTransform& child = Element(marker.gameObject());
  marker.transform().SetLocalScale({2, 2, 1});
  // The target is in canvas units, so the setter has to undo the parent's offset and its doubled
  // scale.
  child.SetPosition({300, 400});
  EXPECT_NEAR(child.position().x, 300, 1e-3);
  EXPECT_NEAR(child.position().y, 400, 1e-3);
}

TEST_F(RectTransformTest, SizeFollowsAScreenOfAnotherShape) {
  RectTransform& topBar = Element(canvasObject);
  topBar.SetAnchors({0, 1}, {1, 1});
  topBar.SetPivot({0.5f, 1});
  topBar.SetSizeDelta({0, 100});
  // The bar hangs from the top edge by its anchors and pivot, so it moves up to 2300..2400. The
  // fixture's destructor restores the screen size.
  engine::Screen::SetSize(1080, 2400);
  ExpectCorners(topBar, {0, 2300}, {1080, 2400});
}

}  // namespace
