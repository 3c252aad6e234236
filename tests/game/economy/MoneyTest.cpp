/*
 * Checks how amounts are shortened for labels and how the wallet takes in real and virtual money.
 * Real money is either paid at once or, when animated, when its coin arrives. Virtual money is
 * always a whole number and is added without a coin. The wallet tests run on a small drift rig,
 * advancing it frame by frame to let coins and blinks play out.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/drift/DriftRig.h"
#include "shared/FloatToUiExtension.h"

namespace {

using drift_testing::DriftRig;
using drift_testing::kFramesPerSecond;
using tl::MoneyType;

TEST(ToUiFormat, CompactsMoneyTheWayEveryLabelShowsIt) {
  struct Case {
    float value;
    const char* text;
  };
  // The unit is chosen before rounding: 999.7 is below 1000, so it rounds to "1000" and not "1K",
  // and 999999 becomes "1000K". T is the largest unit, so 1.5e15 reads "1500T".
  const Case cases[] = {
      {0, "0"},       {0.5f, "0.5"},      {12.4f, "12"},     {999.7f, "1000"},   {1000, "1K"},
      {1500, "1.5K"}, {1234567, "1.23M"}, {2000000, "2M"},   {999999, "1000K"},  {3.5e9f, "3.5B"},
      {-5, "-5"},     {1, "1"},           {4.2e12f, "4.2T"}, {1.5e15f, "1500T"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tl::FloatToUiExtension::ToUiFormat(c.value), c.text) << c.value;
}

struct Wallet : testing::Test {
  DriftRig rig;
  // Bound to the rig's wallet, so it has to be declared after the rig.
  tl::Money& money = *rig.money;
  void SetUp() override { rig.Frames(1); }
};

TEST_F(Wallet, AFreshInstallShowsZero) {
  EXPECT_EQ(tl::Money::Instance, &money);
  EXPECT_EQ(money.moneyText->text(), "0");
  EXPECT_EQ(money.virtualAmount(), 0);
}

TEST_F(Wallet, AnAnimatedCreditArrivesWithItsCoinAsAWholeNumber) {
  money.Add(MoneyType::Real, 2.7f, true);
  // Nothing is credited while the coin is in flight. Two seconds are enough for it to land, and
  // the fraction of 2.7 is dropped.
  EXPECT_EQ(money.realAmount(), 0);
  rig.Frames(2 * kFramesPerSecond);
  EXPECT_EQ(money.realAmount(), 2);
}

TEST_F(Wallet, WithoutACoinSpawnerAnAnimatedCreditIsStillPaid) {
  rig.world.Destroy(*rig.coins);
  rig.Frames(1);
  money.Add(MoneyType::Real, 2.7f, true);
  // With no coin to wait for, the amount is credited inside Add, still cut to a whole number as
  // for any animated credit.
  EXPECT_EQ(money.realAmount(), 2);
}

// The developer cheats pay as any credit does: the real one with its coin.
TEST_F(Wallet, TheCheatsPayTenThousandWithACoinAndAFewVirtualAtOnce) {
  money.TestAddMoney();
  EXPECT_EQ(money.realAmount(), 0);
  rig.Frames(2 * kFramesPerSecond);
  EXPECT_EQ(money.realAmount(), 10000);
  money.TestVirtualAddMoney();
  // The virtual amount is random, so only its range of 5 to 30 can be checked.
  EXPECT_GE(money.virtualAmount(), 5);
  EXPECT_LE(money.virtualAmount(), 30);
}

TEST_F(Wallet, APlainCreditArrivesAtOnceWithItsFraction) {
  money.Add(MoneyType::Real, 2.7f, false);
  EXPECT_FLOAT_EQ(money.realAmount(), 2.7f);
  // The label rounds 2.7 to "3", while the balance and the saved value keep the fraction.
  EXPECT_EQ(money.moneyText->text(), "3");
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("money"), 2.7f);
}

TEST_F(Wallet, VirtualMoneyTruncatesAndLeavesTheLabelAlone) {
  money.Add(MoneyType::Virtual, 7.9f, false);
  money.Add(MoneyType::Virtual, 1.2f, true);
  // Each credit is truncated before it is added: 7 + 1 = 8. Adding first would give 9.1, and so 9.
  EXPECT_EQ(money.virtualAmount(), 8);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VirtualAmount"), 8);
  EXPECT_EQ(money.moneyText->text(), "0");
  EXPECT_EQ(rig.coins->CoinsInFlight(), 0);
}

TEST_F(Wallet, AnUnknownMoneyTypeIsRefusedAndChangesNothing) {
  try {
    // The value 2 is neither Real nor Virtual. The error has to come before either balance is
    // touched.
    money.Add(static_cast<MoneyType>(2), 5, false);
    FAIL() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("moneyType"), std::string::npos);
  }
  EXPECT_EQ(money.realAmount(), 0);
  EXPECT_EQ(money.virtualAmount(), 0);
}

TEST_F(Wallet, ABlinkIsNeverRestartedOrStacked) {
  const glm::vec3 rest = money.coinImage->localScale();
  money.Blink();
  EXPECT_TRUE(money.isBlinking());
  rig.Frames(1);
  const glm::vec3 punched = money.coinImage->localScale();
  EXPECT_NE(punched, rest);
  money.Blink();  // ignored: the punch goes on from where it is
  rig.Frames(1);
  EXPECT_TRUE(money.isBlinking());
  rig.Frames(2);  // 0.1 s is past
  EXPECT_FALSE(money.isBlinking());
  // The image has to return to exactly the scale it had before the first punch. A second punch
  // stacked on the first would have taken the already punched scale as its start.
  EXPECT_EQ(money.coinImage->localScale(), rest);
  money.Blink();
  EXPECT_TRUE(money.isBlinking());
}

TEST_F(Wallet, TheSnapshotShowsBothBalances) {
  money.Add(MoneyType::Real, 12, false);
  money.Add(MoneyType::Virtual, 3, false);
  nlohmann::json game;
  money.WriteSnapshot(game);
  EXPECT_EQ(game["money"]["real"], 12);
  EXPECT_EQ(game["money"]["virtual"], 3);
}

}  // namespace
