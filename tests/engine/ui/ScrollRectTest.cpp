/*
 * Drags, flings and taps a horizontal strip through the event system and checks where its content
 * comes to rest. A press on the button inside may become a tap or a drag, and the distance moved
 * decides which. After a release, inertia carries the strip on frame by frame, so these tests
 * compare its position between frames.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::ui::RectTransform;
using engine::ui::ScrollRect;

// A 1000 x 300 view centred at (540, 500) whose strip holds one button at its centre.
class ScrollRectTest : public ui_test::UiScene {
 protected:
  ScrollRectTest() {
    engine::ui::Image& view =
        Place(engine::ui::CreateImage(canvasObject, "view"), {540, 500}, {1000, 300});
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    content = &engine::ui::CreateRect(view.gameObject(), "content");
    // Three times as wide as the view, which leaves 1000 units to scroll on either side.
    content->SetSizeDelta({3000, 300});
    scroll->SetContent(content);
    engine::ui::Button& button = engine::ui::CreateButton(content->gameObject(), "buyButton");
    button.onClick.AddListener([this] { ++clicks; });
  }

  float x() const { return content->anchoredPosition().x; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks = 0;
};

TEST_F(ScrollRectTest, TheStripFollowsTheFingerSidewaysAndADragOverAButtonPressesNothing) {
  Down({540, 500});  // on the button
  Move({640, 530});
  EXPECT_EQ(content->anchoredPosition(), glm::vec2(100, 0));  // only sideways
  Move({440, 560});
  // The offset follows the finger's distance from the press: 440 - 540 = -100.
  EXPECT_EQ(x(), -100);
  EXPECT_TRUE(scroll->isDragging());
  Up({440, 560});
  EXPECT_FALSE(scroll->isDragging());
  EXPECT_EQ(clicks, 0);

  // A wobble under the drag threshold is still a tap.
  const float before = x();
  // The strip now stands at -100, so the button's centre has moved from 540 to 440.
  Down({440, 500});
  Move({440 + engine::ui::EventSystem::kDragThresholdPixels / 2, 500});
  Up({440 + engine::ui::EventSystem::kDragThresholdPixels / 2, 500});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(x(), before);
}

TEST_F(ScrollRectTest, AFlungStripGlidesOnSlowingToAStopAndAPressStopsItAtOnce) {
  Down({300, 500});
  for (int i = 1; i <= 5; ++i) Move({300 + 60.0f * i, 500});
  Up({600, 500});
  ASSERT_GT(scroll->velocity().x, 0);
  // Frozen play does not freeze the UI.
  engine::Time::SetTimeScale(0);
  float previous = x();
  // Larger than any real step, so the first comparison passes.
  float previousStep = 1e9f;
  for (int frame = 0; frame < 10; ++frame) {
    world.Frame(kFrame);
    const float step = x() - previous;
    EXPECT_GT(step, 0) << frame;
    EXPECT_LT(step, previousStep) << frame;
    previous = x();
    previousStep = step;
  }
  Down({540, 500});
  // The press alone ends the glide, before any movement or release.
  EXPECT_EQ(scroll->velocity(), glm::vec2(0));
  const float stopped = x();
  world.Frame(kFrame);
  EXPECT_EQ(x(), stopped);
  Up({540, 500});

  // Left alone, a glide ends by itself.
  Down({300, 500});
  for (int i = 1; i <= 5; ++i) Move({300 - 60.0f * i, 500});
  Up({0, 500});
  // Six seconds of frames, time enough for the glide to die out.
  for (int frame = 0; frame < 6 * 30; ++frame) world.Frame(kFrame);
  EXPECT_EQ(scroll->velocity(), glm::vec2(0));
  const float rest = x();
  world.Frame(kFrame);
  EXPECT_EQ(x(), rest);
  // The drag alone moves the strip by 5 * -60 = -300, so anything further came from the glide.
  EXPECT_LT(rest, stopped - 300);
  // The time scale is global and would stay frozen for later tests.
  engine::Time::SetTimeScale(1);
}

TEST_F(ScrollRectTest, WithoutInertiaTheStripStopsWhereTheFingerLeftIt) {
  scroll->SetInertia(false);
  Down({300, 500});
  for (int i = 1; i <= 5; ++i) Move({300 + 60.0f * i, 500});
  Up({600, 500});
  const float released = x();
  world.Frame(kFrame);
  EXPECT_EQ(x(), released);
  // The full five steps of 60 count; the drag threshold is not taken off.
  EXPECT_EQ(released, 300);
}

}  // namespace
