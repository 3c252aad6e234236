/*
 * Runs linear half-second tweens on a panel and its label, stopping halfway and at the end.
 * Stepping the world moves them, so two frames of 0.25 seconds cover the whole duration.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

using ui_test::UiScene;

class UiTweensTest : public UiScene {};

TEST_F(UiTweensTest, AnchoredPositionAndFadeReachTheirEnds) {
  engine::ui::Image& panel = engine::ui::CreateImage(canvasObject, "countdownPanel");
  engine::ui::Text& label =
      engine::ui::CreateText(panel.gameObject(), "timerText", "<color=red>20</color>");
  engine::ui::RectTransform& rect = *panel.rectTransform();
  rect.SetAnchoredPosition({300, 50});
  engine::ui::DOAnchorPosX(rect, -125, 0.5f).SetEase(engine::Ease::Linear);
  engine::ui::DOFade(label, 0, 0.5f).SetEase(engine::Ease::Linear);
  panel.SetColor({1, 0, 0, 1});
  engine::ui::DOColor(panel, {0, 0, 1, 0}, 0.5f).SetEase(engine::Ease::Linear);
  world.Frame(0.25);
  // Halfway from 300 to -125 is 300 - 212.5 = 87.5, and y is left alone.
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 87.5f);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 50);
  EXPECT_FLOAT_EQ(label.color().a, 0.5f);
  // The fade must also reach words coloured by a tag, whose runs carry their own colour.
  EXPECT_FLOAT_EQ(label.runs()[0].style.color.a, 0.5f);
  EXPECT_EQ(panel.color(), glm::vec4(0.5f, 0, 0.5f, 0.5f));
  world.Frame(0.25);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, -125);
  EXPECT_FLOAT_EQ(label.color().a, 0);
  EXPECT_EQ(label.color().r, 1);
}

}  // namespace
