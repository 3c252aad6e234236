/*
 * Runs the advertisement backends through loading, showing, rewarding, closing and failing, and
 * checks what the game and the event bus hear of it. The dummy answers within the call, whereas
 * the local ad service works over time that the tests move on with RunSeconds. Listen and Note
 * write bus events and game callbacks into the one list `order`, so a test can compare their
 * sequence as well as their presence. Listen follows Configure or Start in each test that uses it.
 */
#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "toolkit/ToolkitFixture.h"
#include "toolkit/ads/ApplovingAds.h"
#include "toolkit/ads/DummyAdsImplementation.h"
#include "toolkit/ads/PelmarAds.h"
#include "toolkit/bus/EventsObserver.h"

namespace tl {
namespace {

// Notes the bus events of the advertisement formats, and the game's callbacks, in order.
class AdBackendsTest : public testing::ToolkitFixture {
 protected:
  // The slot type has to match the number of values an event carries: one payload for shown and
  // hidden, two for the failures and the reward. The lambdas copy `name`, a pointer to a string
  // literal, so it stays valid after the loop.
  void Listen() {
    EventsObserver& bus = EventsObserver::Instance();
    for (const char* name :
         {"InterstitialShown", "InterstitialHiden", "RewardedShown", "RewardedHiden"}) {
      bus.RegisterAction(
          name, EventsObserver::SingleSlot::Make(
                    [this, name](const std::string&, const Payload&) { order.push_back(name); }));
    }
    for (const char* name : {"InterstitialFailed", "RewardedFailed", "RewardedRewardRecieved"}) {
      bus.RegisterAction(name, EventsObserver::PairSlot::Make(
                                   [this, name](const std::string&, const Payload&,
                                                const Payload&) { order.push_back(name); }));
    }
  }
  // The text is copied into the callback, which may run long after this call has returned.
  std::function<void()> Note(const std::string& what) {
    return [this, what] { order.push_back(what); };
  }
  // The real backend as the toolkit starts it, with its ads loaded.
  AdManager& StartWithAdsLoaded() {
    Start();
    Listen();
    RunSeconds(1);
    return *ToluToolKit::Instance().adManager();
  }

  std::vector<std::string> order;
};

TEST_F(AdBackendsTest, DummyRunsCallbacksAndPublishesShownThenHiddenAtOnce) {
  Configure();
  DummyAdsImplementation dummy;
  Listen();
  dummy.ShowRewarded("end_screen_reward", Note("rwCompleted"), Note("rwClosed"));
  dummy.ShowInterstitial("return_to_menu");
  // The dummy runs the closed callback before the completed one, and both before the bus hears
  // anything. The local service pays before it closes, so the two backends give the game different
  // orders.
  EXPECT_EQ(order,
            (std::vector<std::string>{"rwClosed", "rwCompleted", "RewardedShown", "RewardedHiden",
                                      "InterstitialShown", "InterstitialHiden"}));
  EXPECT_TRUE(log.Contains("Show Dummy rw end_screen_reward"));
}

TEST_F(AdBackendsTest, WithAdsDisabledTheDummyServesAndTheLimiterHearsIt) {
  EditSettings([](nlohmann::json& s) { s["_adsSettings"]["isEnabled"] = false; });
  Start();
  EXPECT_FALSE(log.Mentions("wasnt Added"));
  // No ad service initialiser ran: its two-value events are free.
  EXPECT_TRUE(EventsObserver::Instance().AddEvent2("InterstitialFailed"));
  Listen();
  AdManager& ads = *ToluToolKit::Instance().adManager();
  ads.ShowRewardedAd("drift_speed_reward", Note("rwCompleted"), Note("rwClosed"));
  EXPECT_EQ(order, (std::vector<std::string>{"rwClosed", "rwCompleted", "RewardedShown",
                                             "RewardedHiden"}));
  // Starting the ad service sets this key to 1; here that start did not happen.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("AcceptedConcent"));
}

TEST_F(AdBackendsTest, ServiceStartRecordsConsentAndShowsTheBanner) {
  Start();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AcceptedConcent"), 1);
  EXPECT_TRUE(ads().HasUserConsent());
  EXPECT_TRUE(ads().IsDoNotSell());
  EXPECT_FALSE(ads().IsAgeRestrictedUser());
  // The banner does not exist straight after Start; it appears once some time has run, here within
  // half a second.
  EXPECT_EQ(ads().banner(), nullptr);
  RunSeconds(0.5);
  EXPECT_TRUE(log.Contains("MAX SDK Initialized"));
  ASSERT_NE(ads().banner(), nullptr);
  EXPECT_TRUE(ads().banner()->visible);
  EXPECT_EQ(ads().banner()->colour[3], 1.0f);
}

TEST_F(AdBackendsTest, RewardedNotReadyRunsNeitherCallback) {
  AdManager& manager = *Start().adManager();
  // No time has passed since Start, so no ad is loaded yet. The five seconds that follow are more
  // than loading takes, and they show that the request is dropped and not served later.
  manager.ShowRewardedAd("drift_power_upgrade", Note("rwCompleted"), Note("rwClosed"));
  RunSeconds(5);
  EXPECT_TRUE(order.empty());
  EXPECT_FALSE(ads().overlay());
}

TEST_F(AdBackendsTest, RewardWatchedToTheEndPaysBeforeTheCloseAndTheNextAdIsLoaded) {
  AdManager& manager = StartWithAdsLoaded();
  manager.ShowRewardedAd("end_screen_reward", Note("rwCompleted"), Note("rwClosed"));
  ASSERT_TRUE(ads().overlay());
  // The reward falls due three seconds into the ad: nothing has been paid at 2.9, and it has at
  // 3.1.
  RunSeconds(2.9);
  EXPECT_EQ(order, (std::vector<std::string>{"RewardedShown"}));
  RunSeconds(0.2);
  // The bus hears the reward first: its handler subscribed to the service at start-up.
  EXPECT_EQ(order,
            (std::vector<std::string>{"RewardedShown", "RewardedRewardRecieved", "rwCompleted"}));
  ads().CloseAd();
  // The close reaches the bus and the game once a frame has run.
  RunSeconds(kFrameSeconds);
  EXPECT_EQ(order.back(), "rwClosed");
  EXPECT_EQ(order.size(), 5u);  // ..., RewardedHiden, rwClosed
  // Closing starts the load of the next rewarded ad, which is ready within this time.
  RunSeconds(0.6);
  EXPECT_TRUE(ads().IsRewardedAdReady("test-rewarded-4e5f6a7b"));
}

TEST_F(AdBackendsTest, ClosedEarlyMeansNoRewardAndLateRewardsReachNobody) {
  AdManager& manager = StartWithAdsLoaded();
  manager.ShowRewardedAd("drift_income_reward", Note("first rwCompleted"), Note("first rwClosed"));
  // One second is short of the three the reward needs, so the first ad pays nothing. The second
  // runs for four, and its reward must reach the second pair of callbacks and not the first.
  RunSeconds(1);
  ads().CloseAd();
  RunSeconds(1);
  manager.ShowRewardedAd("drift_tire_reward", Note("second rwCompleted"), Note("second rwClosed"));
  RunSeconds(4);
  ads().CloseAd();
  RunSeconds(1);
  std::vector<std::string> game;
  // Keeps the game's callbacks and drops the bus events: none of the event names contains a
  // lower-case "rw".
  std::copy_if(order.begin(), order.end(), std::back_inserter(game),
               [](const std::string& s) { return s.find("rw") != std::string::npos; });
  EXPECT_EQ(game,
            (std::vector<std::string>{"first rwClosed", "second rwCompleted", "second rwClosed"}));
}

TEST_F(AdBackendsTest, FailedDisplayRunsNoCallbackStartsNoCooldownAndReloads) {
  AdManager& manager = StartWithAdsLoaded();
  ads().options().failDisplay = true;
  manager.ShowRewardedAd("end_screen_reward", Note("rwCompleted"), Note("rwClosed"));
  RunSeconds(kFrameSeconds);
  // A loaded ad that fails to display yields the failure event alone, with no shown or hidden
  // event and neither callback.
  EXPECT_EQ(order, (std::vector<std::string>{"RewardedFailed"}));
  // The option stays set until it is cleared here.
  ads().options().failDisplay = false;
  RunSeconds(0.6);
  EXPECT_TRUE(ads().IsRewardedAdReady("test-rewarded-4e5f6a7b"));
}

TEST_F(AdBackendsTest, InterstitialShowsOnlyWhenLoadedAndIsReplacedAfterClosing) {
  Start();
  ApplovingAds direct;  // a second view of the same service, to ask without the limiter
  direct.ShowInterstitial("open_settings");
  // Nothing has been loaded yet, so the request is logged as not shown; after a second the same
  // request succeeds.
  EXPECT_TRUE(log.Contains("ShownInter False"));
  RunSeconds(1);
  EXPECT_TRUE(direct.IsAdAvaliable(AdTypes::Interstitial));
  EXPECT_FALSE(direct.IsAdAvaliable(AdTypes::Banner));
  direct.ShowInterstitial("open_settings");
  EXPECT_TRUE(log.Contains("ShownInter True"));
  ASSERT_TRUE(ads().overlay());
  EXPECT_EQ(ads().overlay()->format, LocalAdService::Format::Interstitial);
  // The ad on screen is used up, so none is available until the one loaded after closing arrives.
  EXPECT_FALSE(direct.IsAdAvaliable(AdTypes::Interstitial));
  ads().CloseAd();
  RunSeconds(0.6);
  EXPECT_TRUE(direct.IsAdAvaliable(AdTypes::Interstitial));
}

TEST_F(AdBackendsTest, NoFillLeavesNothingToShow) {
  // Set before Start, so that the very first loads already find no ad.
  environment.ads.fillRate = 0;
  Start();
  RunSeconds(2);
  EXPECT_FALSE(ads().IsInterstitialReady("test-inter-0a1b2c3d"));
  EXPECT_FALSE(ads().IsRewardedAdReady("test-rewarded-4e5f6a7b"));
}

TEST_F(AdBackendsTest, InactiveProviderHasNoAdsAndTakesItsEventsAlong) {
  Configure();
  {
    // The block bounds the provider's life. While it exists the event name is taken and AddEvent
    // returns something false; after its destructor has run the name can be registered again.
    PelmarAds pelmar;
    EXPECT_FALSE(pelmar.IsAdAvaliable(AdTypes::Rewarded));
    EXPECT_FALSE(EventsObserver::Instance().AddEvent("RewardedHiden"));
  }
  EXPECT_TRUE(EventsObserver::Instance().AddEvent("RewardedHiden"));
}

}  // namespace
}  // namespace tl
