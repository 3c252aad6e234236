/*
 * Boots the whole race game with chosen saved values, presses the home screen's upgrade buttons,
 * and checks the labels, the wallet, the saved preferences and the driving values that a level
 * changes. BootHome writes the preferences as part of the start, so a test can begin with a given
 * balance or an earlier purchase. A level is paid from the wallet when the money covers its price,
 * and through a test advertisement when it does not. The saved keys end in Rookie, the name of the
 * first league.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "car/CarStats.h"
#include "drag/DragRaceController.h"
#include "drift/DriftRaceController.h"
#include "drift/DriftReward.h"
#include "drift/EngineLimiter.h"
#include "economy/Money.h"
#include "economy/NitroHandler.h"
#include "economy/TireUpgrade.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/home/RaceGame.h"
#include "home/UiController.h"

namespace {

using engine::PlayerPrefs;

// The first car's limiter speeds (content/cars/rookie_coupe.json).
constexpr float kRookieDrain = 1.0f;
constexpr float kRookieFill = 0.6f;

class CarUpgradeTest : public race_test::RaceGame {
 protected:
  // The home screen of a player past the tutorial, every button in place, with `money` in the
  // wallet.
  void BootHome(float money, const std::function<void()>& saved = {}) {
    // The extra saved values are written after the wallet, so a caller's function can also replace
    // the money set here.
    Boot([&] {
      PlayerPrefs::SetFloat("money", money);
      if (saved) saved();
    });
    Press("tapToStart");
    // The buttons are in place after a second; the test advertisements are ready after three.
    Seconds(3);
  }

  std::string TextOf(const std::string& name) { return Component<engine::ui::Text>(name).text(); }
  bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
  float Money() { return tl::Money::Instance->realAmount(); }
  tl::EngineLimiter& limiter() { return Get<tl::EngineLimiter>(); }

  // Presses the button and runs frames until the advertisement it asks for has paid the level.
  void BuyThroughAdvertisement(const std::string& upgrade) {
    // Takes the bare name, such as "Income": the level is saved as IncomeLevelRookie, while the
    // button belongs to IncomeUpgrade. A level that was never saved counts as 1, so every read
    // here needs the same default.
    const std::string levelKey = upgrade + "LevelRookie";
    const int before = PlayerPrefs::GetInt(levelKey, 1);
    Press(upgrade + "Upgrade.upgradeButton");
    // Stops at the first frame on which the saved level changes. The limit of 900 frames turns an
    // advertisement that never pays into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 30 * 30 && PlayerPrefs::GetInt(levelKey, 1) == before; ++frame)
      Frames(1);
    ASSERT_EQ(PlayerPrefs::GetInt(levelKey, 1), before + 1) << "the advertisement never paid";
  }
};

TEST_F(CarUpgradeTest, EachUpgradeKeepsItsOwnLevelAndPriceInTheLeague) {
  // The league file is read at the start, so it has to be edited before BootHome.
  EditLeague([](nlohmann::json& league) {
    league["baseValue"] = 100;
    league["upgradeIncrease"] = 50;
  });
  BootHome(1000);
  for (const char* upgrade : {"PowerUpgrade", "IncomeUpgrade", "TireUpgrade"}) {
    EXPECT_EQ(TextOf(std::string(upgrade) + ".level"), "Level 1") << upgrade;
    EXPECT_EQ(TextOf(std::string(upgrade) + ".cost"), "100") << upgrade;
  }
  // Read before any purchase, as the base for the torque gain checked at the end.
  const float torque = Get<tl::DriftRaceController>().GetCurrentPlayerTorque();

  Press("PowerUpgrade.upgradeButton");
  Press("PowerUpgrade.upgradeButton");
  // Levels count from 1, so two purchases show level 3. The price rises by 50 a level: 100 and 150
  // have been paid, and 200 is asked next.
  EXPECT_EQ(TextOf("PowerUpgrade.level"), "Level 3");
  EXPECT_EQ(TextOf("PowerUpgrade.cost"), "200");
  EXPECT_EQ(TextOf("IncomeUpgrade.level"), "Level 1");
  EXPECT_EQ(TextOf("TireUpgrade.cost"), "100");
  EXPECT_FLOAT_EQ(Money(), 1000 - 100 - 150);
  // Saved under the league's name; each level adds the league's power increase (12).
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("PowerCostRookie"), 200);
  EXPECT_EQ(PlayerPrefs::GetInt("PowerLevelRookie"), 3);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("PowerUpgradeValueRookie"), 24);
  // Two purchases again: the saved top speed gain is 1 a level and the circular movement gain 0.01
  // a level.
  EXPECT_EQ(PlayerPrefs::GetInt("PowerUpgradeMaxSpeedValueRookie"), 2);
  EXPECT_NEAR(PlayerPrefs::GetFloat("PowerUpgradeCircularMovementSpeedRookie"), 0.02, 1e-6);
  EXPECT_FLOAT_EQ(Get<tl::DriftRaceController>().GetCurrentPlayerTorque(), torque + 24);
  // Showing the income price does not save it. The key is still absent because only the power
  // upgrade was bought.
  EXPECT_FALSE(PlayerPrefs::HasKey("IncomeCostRookie"));
}

TEST_F(CarUpgradeTest, WithExactlyThePriceThePurchaseLeavesNothingAndTheBadgeTurns) {
  BootHome(50);  // the league's base price
  EXPECT_TRUE(Shown("TireUpgrade.costPanel"));
  EXPECT_FALSE(Shown("TireUpgrade.adsCost"));
  Press("TireUpgrade.upgradeButton");
  // A price equal to the balance is still paid with money: 50 - 50 leaves exactly 0. From then on
  // the button offers the advertisement.
  EXPECT_EQ(Money(), 0);
  EXPECT_FALSE(Shown("TireUpgrade.costPanel"));
  EXPECT_TRUE(Shown("TireUpgrade.adsCost"));
  EXPECT_TRUE(Shown("PowerUpgrade.adsCost")) << "affordability is checked every frame";
  EXPECT_NEAR(PlayerPrefs::GetFloat("TireUpgradeValueRookie"), 0.002, 1e-7);
  // One tire level takes 0.002 off both limiter speeds, so the bar fills at 0.598 and drains at
  // 0.998, each times kStep.
  EXPECT_FLOAT_EQ(limiter().FillStep(), (kRookieFill - 0.002f) * tl::EngineLimiter::kStep);
  EXPECT_FLOAT_EQ(limiter().DrainStep(), (kRookieDrain - 0.002f) * tl::EngineLimiter::kStep);
}

TEST_F(CarUpgradeTest, ShortOfMoneyACompletedAdvertisementPaysTheLevelAndANitroCharge) {
  BootHome(0);
  const float income = Get<tl::DriftReward>().CalculateIncome();
  EXPECT_EQ(TextOf("nitroCountText"), "3");
  BuyThroughAdvertisement("Income");
  // The advertisement stands in for the price: the level rises and the next price goes from 50 to
  // 56, but the empty wallet is not charged.
  EXPECT_EQ(Money(), 0);
  EXPECT_EQ(TextOf("IncomeUpgrade.level"), "Level 2");
  EXPECT_EQ(TextOf("IncomeUpgrade.cost"), "56");
  EXPECT_EQ(Get<tl::NitroHandler>().nitroCount(), 4);
  EXPECT_EQ(TextOf("nitroCountText"), "4") << "the nitro label shows the new charge at once";
  // The league's income increase is 1 a level.
  EXPECT_FLOAT_EQ(Get<tl::DriftReward>().CalculateIncome(), income + 1);
}

TEST_F(CarUpgradeTest, AnAdvertisementClosedWithoutTheRewardChangesNothing) {
  BootHome(0);
  Press("PowerUpgrade.upgradeButton");
  // Lets the advertisement run for a second before it is skipped, so it closes early and earns no
  // reward.
  Seconds(1);
  Press("adOverlaySkipButton");
  // Waits well past the skip, so that a reward paid late would also be caught by the checks below.
  Seconds(6);
  EXPECT_EQ(PlayerPrefs::GetInt("PowerLevelRookie", 1), 1);
  EXPECT_EQ(Get<tl::NitroHandler>().nitroCount(), 3);
}

TEST_F(CarUpgradeTest, OnlyAPowerPurchaseRelabelsTheComingRace) {
  BootHome(1000);
  // Held by reference, so that writing maxTorque below changes the opponent the game itself
  // compares with.
  auto& opponent = Get<tl::DragRaceController>().GetNextAiCarStats();
  const float player = Get<tl::DriftRaceController>().GetCurrentPlayerTorque();
  opponent.maxTorque = static_cast<int>(player) + 60;
  // Changing the opponent's torque does not touch the label, so the state is worked out by hand
  // once. A gap of 60 reads as impossible.
  Get<tl::UiController>().CalculateRaceChallengeState();
  ASSERT_EQ(TextOf("raceDifficultyText"), "IMPOSSIBLE!");
  // A gap of 48 after the power level.
  Press("PowerUpgrade.upgradeButton");
  EXPECT_EQ(TextOf("raceDifficultyText"), "CHALLENGE!");
  // A gap this wide would read as impossible again if the label were worked out anew. It keeps its
  // old text through the next two purchases, which shows that neither of them refreshes it.
  opponent.maxTorque = static_cast<int>(player) + 500;
  Press("IncomeUpgrade.upgradeButton");
  Press("TireUpgrade.upgradeButton");
  EXPECT_EQ(TextOf("raceDifficultyText"), "CHALLENGE!");
}

TEST_F(CarUpgradeTest, TireLevelsAccumulateAndTheStoredValueActsAfterARestart) {
  BootHome(100000);
  // The large balance keeps all ten purchases on money, with no advertisement in between. Ten
  // levels of 0.002 add up to 0.02, and level 1 becomes level 11.
  for (int i = 0; i < 10; ++i) Press("TireUpgrade.upgradeButton");
  EXPECT_NEAR(PlayerPrefs::GetFloat("TireUpgradeValueRookie"), 0.02, 1e-6);
  EXPECT_EQ(TextOf("TireUpgrade.level"), "Level 11");

  // The running game is torn down before the next start. Boot is then given no values to save, so
  // the tire value can only come from what the purchases stored.
  game.reset();
  Boot();
  // The first frame hands the stored value over, before any purchase or league change.
  EXPECT_NEAR(limiter().FillStep(), (kRookieFill - 0.02f) * tl::EngineLimiter::kStep, 1e-9);
  EXPECT_NEAR(limiter().DrainStep(), (kRookieDrain - 0.02f) * tl::EngineLimiter::kStep, 1e-9);
}

TEST_F(CarUpgradeTest, TheTireUpgradeStopsWhereATrippedBarStillDrains) {
  // The bound is a share of the fill speed, the smaller of the two speeds, so subtracting it
  // leaves both of them above zero.
  const float bound = tl::EngineLimiter::kMaxTireShareOfSpeed * kRookieFill;
  // Stored one level of 0.002 short of the bound, so the next purchase lands on it. No level is
  // saved with it, which is why the label reads level 2 at the end.
  BootHome(100000, [&] { PlayerPrefs::SetFloat("TireUpgradeValueRookie", bound - 0.002f); });
  EXPECT_EQ(limiter().MaxTireUpgradeValue(), bound);
  Press("TireUpgrade.upgradeButton");
  EXPECT_NEAR(PlayerPrefs::GetFloat("TireUpgradeValueRookie"), bound, 1e-6);
  EXPECT_EQ(TextOf("TireUpgrade.cost"), "MAX");
  // At the bound the price panel stays up to show MAX, and no advertisement is offered in its
  // place.
  EXPECT_TRUE(Shown("TireUpgrade.costPanel"));
  EXPECT_FALSE(Shown("TireUpgrade.adsCost"));
  const float money = Money();
  Press("TireUpgrade.upgradeButton");
  EXPECT_EQ(Money(), money) << "a maxed upgrade takes no money";
  EXPECT_EQ(TextOf("TireUpgrade.level"), "Level 2");
}

TEST_F(CarUpgradeTest, AStoredTireValueBeyondTheBoundStillLetsATrippedBarDrain) {
  // What an older build could store after some 500 free levels.
  Boot([] { PlayerPrefs::SetFloat("TireUpgradeValueRookie", 1.2f); });
  tl::EngineLimiter& bar = limiter();
  // Fills the bar until it trips, which is when isReadyToDrift turns false. The limit of 1000
  // steps ends the loop even if the bar never fills.
  for (int step = 0; step < 1000 && bar.isReadyToDrift(); ++step) bar.IncreaseBarValue();
  ASSERT_FALSE(bar.isReadyToDrift());
  const float tripped = bar.limiterValue();
  bar.DecreaseBarValue();
  // Taken off in full, 1.2 would make both speeds negative (0.6 - 1.2 = -0.6), and draining would
  // raise the bar. A falling value shows that the stored one is limited when it is used, not only
  // when it is bought.
  EXPECT_LT(bar.limiterValue(), tripped);
  EXPECT_GT(bar.FillStep(), 0);
}

}  // namespace
