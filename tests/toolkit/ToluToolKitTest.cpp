#include <gtest/gtest.h>

#include "toolkit/ToolkitFixture.h"
#include "toolkit/ads/DummyAdsImplementation.h"
#include "toolkit/analytics/DummyAnalytics.h"
#include "toolkit/bus/EventsObserver.h"
#include "toolkit/core/ImplementationsFactory.h"
#include "toolkit/core/SDKSettings.h"
#include "toolkit/core/ToluToolKit.h"

namespace tl {
namespace {

class ToluToolKitTest : public testing::ToolkitFixture {};

TEST_F(ToluToolKitTest, StartUpDeclaresTheWholeCatalogueBeforeAnyListenerAttaches) {
  Start();
  // Every attachment found its event, so the start-up order held.
  EXPECT_FALSE(log.Mentions("wasnt Added"));
  EventsObserver& bus = EventsObserver::Instance();
  for (const char* name : {"Start", "Win", "Fail", "SubscriptionShow", "SubscriptionClosed",
                           "InterstitialShown", "InterstitialHiden", "InterstitialClicked",
                           "RewardedShown", "RewardedHiden", "RewardedClicked"}) {
    EXPECT_FALSE(bus.AddEvent(name)) << name;
  }
  for (const char* name : {"InterstitialFailed", "RewardedFailed", "RewardedRewardRecieved"}) {
    EXPECT_FALSE(bus.AddEvent2(name)) << name;
  }
  EXPECT_TRUE(bus.AddEvent("Init"));  // named, but nobody declares it
}

TEST_F(ToluToolKitTest, StartUpRunsTheOfferOnceAndASecondStartChangesNothing) {
  Configure();
  int closed = 0;
  ToluToolKit& toolkit = ToluToolKit::Instance();
  EXPECT_FALSE(toolkit.wasInitialized());
  EXPECT_EQ(toolkit.adManager(), nullptr);
  toolkit.Initilize([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(log.Contains("[DummySubscription]Subscription shown"));
  AdManager* ads = toolkit.adManager();
  AnalytycsManager* analytics = toolkit.analyticsManager();
  toolkit.Initilize([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(log.Contains("ToluToolKit was already initialized"));
  EXPECT_EQ(toolkit.adManager(), ads);
  EXPECT_EQ(toolkit.analyticsManager(), analytics);
  const auto debug = log.Texts(testing::LogCapture::Channel::Debug);
  EXPECT_EQ(std::count(debug.begin(), debug.end(), "[DummySubscription]Subscription shown"), 1);
  ToluToolKit::SetInstance(std::make_unique<ToluToolKit>());
  EXPECT_TRUE(log.Contains("General SDK Instance already exists"));
  EXPECT_EQ(&ToluToolKit::Instance(), &toolkit);
}

TEST_F(ToluToolKitTest, FactoryPrefersAnOfferedImplementation) {
  Configure();
  auto dummy = std::make_shared<DummyAdsImplementation>();
  EXPECT_EQ(ImplementationsFactory::CreateInterstitialImplementation(dummy).get(),
            static_cast<IInterstial*>(dummy.get()));
  EXPECT_EQ(ImplementationsFactory::CreateRewardedImplementation(dummy).get(),
            static_cast<IRewardedAd*>(dummy.get()));
  auto analytics = std::make_shared<DummyAnalytics>();
  EXPECT_EQ(ImplementationsFactory::CreateDesignEventsImplementation(analytics).get(),
            static_cast<IDesignEvent*>(analytics.get()));
  EXPECT_TRUE(log.Contains("Done"));
  EXPECT_EQ(ImplementationsFactory::CreateSDKinits().size(), 3u);
  EditSettings([](nlohmann::json& s) { s["_adsSettings"]["isEnabled"] = false; });
  SDKSettings::SetInstance(nullptr);
  EXPECT_EQ(ImplementationsFactory::CreateSDKinits().size(), 2u);
}

TEST_F(ToluToolKitTest, SettingsAssetIsReleasedAtTheEndOfStartUpAndReloadedOnDemand) {
  Start();
  EditSettings([](nlohmann::json& s) { s["_adsSettings"]["minLevelToShowAd"] = 9; });
  EXPECT_EQ(SDKSettings::Instance().adsSettings().minLevelToShowAd, 9);
}

// A headless session as the game runs it: the frame loop steps the toolkit, the race flow
// reports level starts and results, and the menus ask for interstitials. The limiter's
// settings and the remote file decide which interstitials appear.
TEST_F(ToluToolKitTest, ScriptedSessionLogsProgressionAndLimitsInterstitials) {
  WriteFile(root / "data" / "remote_config.json",
            R"({"inters_cd": 20, "inters_cd_rv": 45, "inters_level": 2})");
  ToluToolKit& toolkit = Start();
  AdManager& ads = *toolkit.adManager();
  AnalytycsManager& analytics = *toolkit.analyticsManager();
  int interstitials = 0;
  EventsObserver::Instance().RegisterAction(
      "InterstitialShown", EventsObserver::SingleSlot::Make(
                               [&](const std::string&, const Payload&) { ++interstitials; }));
  const auto race = [&](int level, bool win, double seconds) {
    analytics.SendLevelStart(level, 1, level, "Regular");
    RunSeconds(seconds);
    win ? analytics.SendLevelCompleted() : analytics.SendLevelFailed();
    ads.ShowInterstitialAd("return_to_menu");
    RunSeconds(0.2);
    this->ads().CloseAd();  // the player closes a shown interstitial at once
    RunSeconds(1);
  };
  RunSeconds(3);       // ads load
  race(1, false, 12);  // request 1: level 1 is below the first-interstitial level
  race(1, true, 25);   // request 2: level 1 still
  EXPECT_EQ(interstitials, 0);
  race(2, true, 25);  // request 3: shown
  EXPECT_EQ(interstitials, 1);
  race(3, true, 10);  // request 4: 11 s since the last close, cooldown 20
  EXPECT_EQ(interstitials, 1);
  race(4, true, 10);  // request 5: the offer's slot
  race(5, true, 10);  // request 6: shown, more than 20 s since the close
  EXPECT_EQ(interstitials, 2);
  ads.ShowRewardedAd("drift_income_reward", {}, {});
  RunSeconds(4);
  this->ads().CloseAd();
  race(6, true, 30);  // request 7: 31 s after a rewarded ad, whose cooldown is 45
  EXPECT_EQ(interstitials, 2);
  race(7, true, 20);  // request 8: shown
  EXPECT_EQ(interstitials, 3);

  std::vector<nlohmann::json> progression;
  for (const nlohmann::json& line : EventLog()) {
    if (line["event"] == "progression") progression.push_back(line);
  }
  ASSERT_EQ(progression.size(), 16u);
  EXPECT_EQ(progression[0]["status"], "Start");
  EXPECT_EQ(progression[1]["status"], "Fail");
  EXPECT_EQ(progression[1]["fields"]["level_time"], 12);
  EXPECT_EQ(progression[3]["status"], "Complete");
  EXPECT_EQ(progression[3]["fields"]["level_time"], 25);
  EXPECT_EQ(progression[15]["progression"], nlohmann::json({"World", "7", "Phase"}));
  EXPECT_EQ(progression[15]["fields"]["level_position"], 7);
  EXPECT_EQ(progression[14]["fields"]["level_type"], "Regular");
}

}  // namespace
}  // namespace tl
