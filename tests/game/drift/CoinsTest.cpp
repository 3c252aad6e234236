/*
 * Checks the coins that carry earnings to the player's balance: what they show, how they move and
 * fade, and when their amount is credited. Spawn puts a coin on the canvas; two seconds of frames
 * later its amount reaches the balance and the money label blinks. Time is counted in whole
 * frames, so tests can look at the frame before a credit and the frame of it. Without a template
 * there is no coin to wait for and the credit is immediate.
 */
#include <gtest/gtest.h>

#include "drift/Coin.h"
#include "game/drift/DriftRig.h"

namespace {

using drift_testing::DriftRig;
using drift_testing::kFramesPerSecond;

struct Coins : testing::Test {
  DriftRig rig;
  void SetUp() override { rig.Frames(1); }
  float Balance() const { return rig.money->realAmount(); }
  // Takes the last coin among the canvas's children, so at least one coin must be in flight:
  // back() on an empty list is undefined.
  tl::Coin& Newest() const {
    auto coins = rig.canvasObject.GetComponentsInChildren<tl::Coin>();
    return *coins.back();
  }
};

TEST_F(Coins, ACoinShowsItsAmountAndCreditsItAfterTwoSecondsWithABlink) {
  rig.coins->Spawn(1500);
  tl::Coin& coin = Newest();
  EXPECT_EQ(coin.amountText->text(), "+1.5K");
  EXPECT_EQ(rig.coins->CoinsInFlight(), 1);
  // Stops one frame short of two seconds, so the next single frame pins down the exact moment of
  // the credit.
  rig.Frames(2 * kFramesPerSecond - 1);
  EXPECT_EQ(Balance(), 0);
  EXPECT_FALSE(rig.money->isBlinking());
  rig.Frames(1);
  EXPECT_EQ(Balance(), 1500);
  EXPECT_EQ(rig.money->moneyText->text(), "1.5K");
  EXPECT_TRUE(rig.money->isBlinking());
  rig.Frames(1);
  // The coin still exists in the frame that credits it and is gone from the count one frame later.
  EXPECT_EQ(rig.coins->CoinsInFlight(), 0);
}

TEST_F(Coins, AZeroCoinStillShowsPlusZeroAndBlinks) {
  rig.coins->Spawn(0);
  EXPECT_EQ(Newest().amountText->text(), "+0");
  rig.Frames(2 * kFramesPerSecond);
  EXPECT_EQ(Balance(), 0);
  EXPECT_TRUE(rig.money->isBlinking());
}

TEST_F(Coins, TwoCoinsASecondApartCreditInOrderASecondApart) {
  rig.coins->Spawn(3);
  rig.Frames(kFramesPerSecond);
  rig.coins->Spawn(5);
  rig.Frames(kFramesPerSecond);
  EXPECT_EQ(Balance(), 3);
  // The second coin was spawned one second in, so it is due at three seconds; this stops one frame
  // before.
  rig.Frames(kFramesPerSecond - 1);
  EXPECT_EQ(Balance(), 3);
  rig.Frames(1);
  EXPECT_EQ(Balance(), 8);
}

TEST_F(Coins, CoinsArrivingDuringABlinkAreAllCredited) {
  rig.coins->Spawn(2);
  rig.coins->Spawn(4);
  // Both coins land in the same frame, so the second credit meets the blink the first one started.
  rig.Frames(2 * kFramesPerSecond);
  EXPECT_EQ(Balance(), 6);
}

TEST_F(Coins, ThePopUpStartsAtTheCarsScreenPointAndTheCoinRisesAUnitAFrameAsItFades) {
  rig.coins->Spawn(7);
  tl::Coin& coin = Newest();
  auto& rect = *coin.gameObject().GetComponent<engine::ui::RectTransform>();
  // Computed before another frame runs, so the car is still where it was at Spawn.
  const glm::vec3 screen =
      engine::Camera::main()->WorldToScreenPoint(rig.car->transform().position());
  const glm::vec2 carPoint = rig.canvas.ScreenToCanvas({screen.x, screen.y});
  EXPECT_EQ(coin.popUpRectTransform->anchoredPosition(), carPoint + glm::vec2(-300, -400));
  // The coin object starts at the start position, already one step up.
  EXPECT_EQ(rect.position(), rig.coins->coinStartPosition->position() + glm::vec2(0, 1));
  rig.Frames(10);
  // One step at the spawn and ten more in the frames since make 11.
  EXPECT_EQ(rect.position(), rig.coins->coinStartPosition->position() + glm::vec2(0, 11));
  rig.Frames(kFramesPerSecond);
  // 43 steps in, out of a life of two seconds, the coin is past the middle of its fade but not yet
  // gone.
  EXPECT_GT(coin.image->alpha(), 0);
  EXPECT_LT(coin.image->alpha(), 0.5f);
  EXPECT_EQ(coin.amountText->alpha(), coin.image->alpha());
}

TEST_F(Coins, WithoutItsTemplateACoinIsStillCredited) {
  engine::Resources::Use(nullptr, nullptr);
  // Loads again after the resources are taken away, so that Spawn does not use the template loaded
  // earlier.
  rig.coins->LoadCoinPrefab();
  rig.coins->Spawn(9);
  EXPECT_EQ(Balance(), 9);
}

}  // namespace
