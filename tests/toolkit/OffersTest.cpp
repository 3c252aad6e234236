/*
 * Checks when the subscription offer and the rate-us prompt appear as levels are finished, and how
 * a single offer treats its callback. The period tests write both periods into the settings, start
 * the toolkit and finish levels one by one, collecting offers from the bus and prompts from the
 * debug log. The other tests drive an offer object directly or check the multiple rule on plain
 * numbers.
 */
#include <gtest/gtest.h>

#include "toolkit/ToolkitFixture.h"
#include "toolkit/bus/EventsObserver.h"
#include "toolkit/offers/DummySubscription.h"
#include "toolkit/offers/KortoSubscription.h"
#include "toolkit/offers/SubscriptionsManager.h"

namespace tl {
namespace {

// Finishes levels through the analytics manager, as the game does, and notes after which
// finished level the offer and the rate-us prompt appeared.
class OffersTest : public testing::ToolkitFixture {
 protected:
  // The periods must be written before Start, while the listener has to wait until start-up has
  // declared the event. An offer shown during start-up is therefore not recorded.
  void StartWithPeriods(int offerEvery, int rateUsEvery) {
    EditSettings([&](nlohmann::json& s) {
      s["_subscriptionSettings"]["showSubscriptionEvery"] = offerEvery;
      s["_rateUsSettings"]["shouldShowRateUsEveryNLevels"] = rateUsEvery;
    });
    Start();
    EventsObserver::Instance().RegisterAction(
        "SubscriptionShow",
        EventsObserver::SingleSlot::Make(
            [this](const std::string&, const Payload&) { offers.push_back(finished); }));
  }

  // Even levels are completed and odd ones failed, so both results count towards the periods. The
  // count goes up before the result is sent because the listener reads it during that call.
  void FinishLevels(int count) {
    for (int i = 0; i < count; ++i) {
      ++finished;
      const std::size_t before = log.Texts(testing::LogCapture::Channel::Debug).size();
      if (finished % 2 == 0) {
        ToluToolKit::Instance().analyticsManager()->SendLevelCompleted();
      } else {
        ToluToolKit::Instance().analyticsManager()->SendLevelFailed();
      }
      const auto lines = log.Texts(testing::LogCapture::Channel::Debug);
      // Only lines added by this level's result are scanned, so an earlier prompt is not counted
      // again.
      for (std::size_t l = before; l < lines.size(); ++l) {
        if (lines[l] == "Tried to show Rate us via dummy") rateUs.push_back(finished);
      }
    }
  }

  int finished = 0;
  std::vector<int> offers;
  std::vector<int> rateUs;
};

TEST_F(OffersTest, OfferEveryFifthAndRateUsEverySixthUnlessTheOfferTakesTheLevel) {
  StartWithPeriods(5, 6);
  FinishLevels(30);
  EXPECT_EQ(offers, (std::vector<int>{5, 10, 15, 20, 25, 30}));
  // Level 30 is a multiple of both 5 and 6: the offer has it, the prompt does not.
  EXPECT_EQ(rateUs, (std::vector<int>{6, 12, 18, 24}));
}

TEST_F(OffersTest, PeriodZeroNeverShowsAndMinusOneMakesEveryLevelDue) {
  StartWithPeriods(0, 0);
  FinishLevels(12);
  EXPECT_TRUE(offers.empty());
  EXPECT_TRUE(rateUs.empty());
  // A running toolkit ignores a second start, so it is shut down before the new periods can apply.
  ToluToolKit::Shutdown();
  finished = 0;
  StartWithPeriods(-1, 2);
  FinishLevels(4);
  EXPECT_EQ(offers, (std::vector<int>{1, 2, 3, 4}));
  // Period 2 makes levels 2 and 4 due for the prompt, but the offer takes both.
  EXPECT_TRUE(rateUs.empty());
}

TEST_F(OffersTest, StartUpOfferRunsItsCallbackBetweenTheTwoNotificationsAtOnce) {
  Configure();
  std::vector<std::string> order;
  {
    DummySubscription offer;
    EventsObserver& bus = EventsObserver::Instance();
    for (const char* name : {"SubscriptionShow", "SubscriptionClosed"}) {
      bus.RegisterAction(name, EventsObserver::SingleSlot::Make(
                                   [&order, name](const std::string&, const Payload& payload) {
                                     order.push_back(std::string(name) + " " + payload.ToString());
                                   }));
    }
    offer.FirstSubscription([&] { order.push_back("closed callback"); });
  }
  EXPECT_EQ(order, (std::vector<std::string>{"SubscriptionShow 1", "closed callback",
                                             "SubscriptionClosed 1"}));
  // The destroyed offer took its events off the bus.
  EXPECT_TRUE(EventsObserver::Instance().AddEvent("SubscriptionShow"));
  EXPECT_TRUE(EventsObserver::Instance().AddEvent("SubscriptionClosed"));
}

TEST_F(OffersTest, InactiveStoreOfferNeverRunsCallbacks) {
  KortoSubscription offer;
  bool called = false;
  offer.FirstSubscription([&] { called = true; });
  offer.ShowSubscription([&] { called = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Contains("Tried to show subscription"));
}

TEST(SubscriptionPeriodTest, WholeMultiplesOfThePeriodSize) {
  EXPECT_TRUE(SubscriptionsManager::IsWholeMultiple(10, 5));
  EXPECT_FALSE(SubscriptionsManager::IsWholeMultiple(4, 5));
  // Every count is a multiple of -1 and none of 0, while a count of 0 fits even INT32_MIN.
  EXPECT_TRUE(SubscriptionsManager::IsWholeMultiple(7, -1));
  EXPECT_FALSE(SubscriptionsManager::IsWholeMultiple(7, 0));
  EXPECT_TRUE(SubscriptionsManager::IsWholeMultiple(0, INT32_MIN));
}

}  // namespace
}  // namespace tl
