/*
 * Drives the tuning shop inside a booted game, buying parts and checking the price, the lock, the
 * saved flags and the effect on drift income or the engine limiter. The fixture's helpers reach
 * live services and the shared money instance, so a test calls Boot before using them. Purchases
 * go through the same TryToBuy or button press for every part, and a frame is run where a button
 * or lock has to catch up with new state. The last test boots nothing in its own process: it
 * rewrites content files and launches the game on them, expecting a failed start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "drift/DriftReward.h"
#include "drift/EngineLimiter.h"
#include "economy/LeagueControlService.h"
#include "economy/Money.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/home/RaceGame.h"
#include "home/CarTuningService.h"
#include "home/Tuning.h"
#include "home/UiController.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// The real game with its tuning bar slid in, as the tuning button slides it in.
class TuningShopTest : public race_test::RaceGame {
 protected:
  void OpenShop() {
    Press("tapToStart");
    Get<tl::UiController>().OpenTuningPanel();
    Seconds(1);
  }
  // Looks an item up by its object's name. A reference has to be returned even on a miss, so the
  // failure is recorded and the first item stands in, which needs a list that is not empty.
  tl::Tuning& Item(const std::string& name) {
    for (tl::Tuning* tuning : Get<tl::CarTuningService>().allTunings) {
      if (tuning->gameObject().name() == name) return *tuning;
    }
    ADD_FAILURE() << "no tuning item " << name;
    return *Get<tl::CarTuningService>().allTunings.front();
  }
  std::vector<tl::Tuning*>& Items() { return Get<tl::CarTuningService>().allTunings; }
  static void SetMoney(float amount) { tl::Money::Instance->SetRealAmount(amount); }
  static float MoneyLeft() { return tl::Money::Instance->realAmount(); }
  // A null object counts as not shown.
  static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

  void ChangeLeague(int index) {
    tl::LeagueControlService& leagues = Get<tl::LeagueControlService>();
    // The index is set before the league is initialized, so that the initialization works on the
    // new league; the frame after it lets the items settle before they are read.
    leagues.SetCurrentLeagueValue(index);
    leagues.InitializeLeague(false);
    Frames(1);
  }
};

TEST_F(TuningShopTest, ItemsOpenAlongTheChainAndTheExactPriceBuysLeavingNothing) {
  Boot();
  OpenShop();
  std::vector<tl::Tuning*>& items = Items();
  // An assertion that stops the test, because the indexing below relies on the entries being
  // there.
  ASSERT_EQ(items.size(), 9u);
  // A fresh league: only the first item is open, and it is one the tutorial waits for.
  EXPECT_TRUE(items[0]->isOpen());
  const std::string first = items[0]->gameObject().name();
  EXPECT_TRUE(first == "BaseColor" || first == "Bumpers" || first == "Hood") << first;
  for (size_t i = 1; i < items.size(); ++i) {
    EXPECT_FALSE(items[i]->isOpen()) << i;
    EXPECT_TRUE(Shown(items[i]->lockPanel)) << i;
  }
  const int price = items[0]->cost();
  EXPECT_EQ(price, Get<tl::LeagueControlService>().GetArrayOfTuningPrice()[0]);

  // One short: nothing to press.
  SetMoney(static_cast<float>(price - 1));
  Frames(1);
  EXPECT_FALSE(items[0]->buyButton->interactable());
  // Called directly, past the disabled button, to prove that the purchase itself checks the money.
  items[0]->TryToBuy();
  EXPECT_FALSE(items[0]->isBought());

  SetMoney(static_cast<float>(price));
  Frames(1);
  EXPECT_TRUE(items[0]->buyButton->interactable());
  Press(first + ".buyButton");
  EXPECT_TRUE(items[0]->isBought());
  EXPECT_EQ(MoneyLeft(), 0);
  EXPECT_FALSE(Shown(&items[0]->buyButton->gameObject()));
  EXPECT_TRUE(Shown(items[0]->alreadyBuy));
  // The saved key is the item's name followed by the league's, such as "BaseColorRookie"; the open
  // flag checked below adds "IsOpen" to that.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(first + "Rookie"), 1);

  // Its successor opens within a frame; the one after stays closed and cannot be bought.
  Frames(1);
  EXPECT_TRUE(items[1]->isOpen());
  EXPECT_FALSE(Shown(items[1]->lockPanel));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(items[1]->gameObject().name() + "RookieIsOpen"), 1);
  EXPECT_FALSE(items[2]->isOpen());
  // Plenty of money, so a refusal here comes from the lock and not from the price. A float holds
  // 1,000,000 exactly, which lets the balance be compared for equality afterwards.
  SetMoney(1e6f);
  Frames(1);
  EXPECT_FALSE(items[2]->buyButton->interactable());
  items[2]->TryToBuy();
  EXPECT_FALSE(items[2]->isBought());
  EXPECT_EQ(MoneyLeft(), 1e6f);
}

TEST_F(TuningShopTest, SponsorAndWindowMultiplyTheNextSampleBySixAndComeBackWithTheLeague) {
  Boot([] {
    // Seeding the open flags lets both parts be bought without first buying those ahead of them in
    // the chain.
    engine::PlayerPrefs::SetInt("SponsorRookieIsOpen", 1);
    engine::PlayerPrefs::SetInt("WindowRookieIsOpen", 1);
  });
  OpenShop();
  tl::DriftReward& reward = Get<tl::DriftReward>();
  // Read before any purchase, so the test checks a ratio and does not depend on the authored
  // income.
  const float plain = reward.CalculateIncome();
  SetMoney(1e6f);
  Item("Sponsor").TryToBuy();
  Item("Window").TryToBuy();
  EXPECT_FLOAT_EQ(reward.CalculateIncome(), 6 * plain);

  // The next league starts unbought at its own prices; coming back restores both parts.
  ChangeLeague(1);
  const tl::League& next = Get<tl::LeagueControlService>().currentLeague();
  // Nothing is bought in this league, so the bare base value shows that the first league's
  // multipliers were dropped.
  EXPECT_FLOAT_EQ(reward.CalculateIncome(), static_cast<float>(next.incomeBaseValue));
  EXPECT_FALSE(Item("Sponsor").isBought());
  for (size_t i = 0; i < Items().size(); ++i) {
    EXPECT_EQ(Items()[i]->cost(), next.allTuningPrice[i]) << i;
    EXPECT_EQ(Items()[i]->isOpen(), i == 0) << i;
  }
  ChangeLeague(0);
  // The parts must be applied exactly once on return: a plain income of 10 gives 60 again, not 360
  // from multiplying twice.
  EXPECT_FLOAT_EQ(reward.CalculateIncome(), 6 * plain);
  EXPECT_TRUE(Item("Window").isBought());
  EXPECT_TRUE(Shown(Item("Window").alreadyBuy));
}

TEST_F(TuningShopTest, HoodAndAirVentScaleTheLimitersFillAndDrainSteps) {
  Boot([] {
    engine::PlayerPrefs::SetInt("HoodRookieIsOpen", 1);
    engine::PlayerPrefs::SetInt("AirVentRookieIsOpen", 1);
  });
  tl::EngineLimiter& limiter = Get<tl::EngineLimiter>();
  // One fill step up from empty, one drain step down from there.
  auto steps = [&] {
    limiter.SetUnlimitedMode();
    limiter.IncreaseBarValue();
    // The bar starts empty, so its value after one step is the size of that step. The drain is
    // taken from two steps up and measured as a difference.
    const float fill = limiter.limiterValue();
    limiter.IncreaseBarValue();
    const float top = limiter.limiterValue();
    limiter.DecreaseBarValue();
    return std::pair{fill, top - limiter.limiterValue()};
  };
  const auto [fill, drain] = steps();
  SetMoney(1e6f);
  Item("Hood").TryToBuy();
  Item("AirVent").TryToBuy();
  const auto [tunedFill, tunedDrain] = steps();
  // Hood makes each fill step 5% smaller and AirVent each drain step 5% larger: steps of 0.1 would
  // become 0.095 and 0.105.
  EXPECT_NEAR(tunedFill, 0.95f * fill, 1e-6);
  EXPECT_NEAR(tunedDrain, 1.05f * drain, 1e-6);
}

// Content the shop cannot work with stops the game at start, naming the file and the field.
TEST_F(TuningShopTest, ALeagueShortOfPricesOrTwoEntriesOfOneNameAreRefused) {
  // Runs the game as its own process on the edited content, so a refused start shows up as an exit
  // code and error text. Five frames are enough, since the refusal comes at start.
  auto run = [&] {
    const fs::path script = dir / "script.txt";
    testing_support::WriteScript(script, {R"({"frames": 5})"});
    return testing_support::RunGame("--script \"" + script.string() + "\" --content \"" +
                                        contentDir.string() + "\" --data-dir \"" +
                                        (dir / "data").string() + "\"",
                                    dir.path());
  };
  // Index 8 is the last of nine prices, leaving eight for nine entries.
  EditLeague([](nlohmann::json& league) { league["allTuningPrice"].erase(8); });
  const auto shortOfPrices = run();
  EXPECT_NE(shortOfPrices.exitCode, 0);
  EXPECT_NE(shortOfPrices.errors.find(
                "leagues/rookie.json: allTuningPrice: 8 prices for the tuning shop's 9 entries"),
            std::string::npos)
      << shortOfPrices.errors;

  fs::copy_file(TORQUE_SOURCE_DIR "/content/leagues/rookie.json",
                contentDir / "leagues/rookie.json", fs::copy_options::overwrite_existing);
  const fs::path services = contentDir / "scenes/develop/tuning_services.json";
  nlohmann::json scene = nlohmann::json::parse(std::ifstream(services));
  nlohmann::json& entries = scene["children"][0]["components"][0]["allTunings"];
  // The entry count stays at nine, so only the repeated name is wrong.
  entries[1] = entries[0];
  std::ofstream(services, std::ios::trunc) << scene.dump(2);
  const auto twins = run();
  EXPECT_NE(twins.exitCode, 0);
  EXPECT_NE(twins.errors.find("allTunings: two entries are named"), std::string::npos)
      << twins.errors;

  // An entry opened by one that the shop does not hold would never be priced or loaded.
  entries = nlohmann::json::parse(
      std::ifstream(TORQUE_SOURCE_DIR
                    "/content/scenes/develop/tuning_services.json"))["children"][0]["components"][0]
                                                                    ["allTunings"];
  // The expected message depends on this order: once "BaseColor" is gone, "Bumpers" moves to index
  // 0 and has lost its opener.
  ASSERT_EQ(entries[0], "BaseColor");
  entries.erase(0);
  // The variable entries refers into scene, so the list reloaded and shortened above is what gets
  // written. Eight entries now face nine prices, and the message about the opener must still
  // appear.
  std::ofstream(services, std::ios::trunc) << scene.dump(2);
  const auto noOpener = run();
  EXPECT_NE(noOpener.exitCode, 0);
  EXPECT_NE(noOpener.errors.find("scenes/develop/tuning_services.json: "
                                 "children[0].components[0].allTunings[0]: the entry \"Bumpers\" "
                                 "is opened by \"BaseColor\", which is not an entry of the shop"),
            std::string::npos)
      << noOpener.errors;

  // A price below nothing would pay the player for buying.
  fs::copy_file(TORQUE_SOURCE_DIR "/content/scenes/develop/tuning_services.json", services,
                fs::copy_options::overwrite_existing);
  const fs::path rookie = contentDir / "leagues/rookie.json";
  nlohmann::json league = nlohmann::json::parse(std::ifstream(rookie));
  // Only the value changes; the list keeps its nine prices, so the range check is what has to
  // refuse it.
  league["allTuningPrice"][0] = -5000;
  std::ofstream(rookie, std::ios::trunc) << league.dump(2);
  const auto negative = run();
  EXPECT_NE(negative.exitCode, 0);
  EXPECT_NE(
      negative.errors.find(
          "leagues/rookie.json: allTuningPrice[0]: must be between 0 and 1000000000, got -5000"),
      std::string::npos)
      << negative.errors;
}

}  // namespace
