/*
 * Sends ad requests through AdManager to a backend that only records placements, so a test can
 * read off which requests passed the offer's share and the limiter. Level events are fired by hand
 * through the publishers kept in the fixture, standing in for the running game. A manager is made
 * inside each test, after the offer period or settings it depends on are in place.
 */
#include <gtest/gtest.h>

#include "toolkit/ToolkitFixture.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/analytics/RemoteConfigsHandler.h"
#include "toolkit/api/IInterstial.h"
#include "toolkit/api/IRewardedAd.h"
#include "toolkit/core/SDKSettings.h"
#include "toolkit/offers/SubscriptionsManager.h"

namespace tl {
namespace {

class RecordingAds : public IInterstial, public IRewardedAd {
 public:
  void ShowInterstitial(const std::string& placementID) override { shown.push_back(placementID); }
  // Drops both callbacks and reports success, so in these tests a rewarded ad is never paid out or
  // closed.
  bool ShowRewarded(const std::string& placementId, std::function<void()>,
                    std::function<void()>) override {
    rewarded.push_back(placementId);
    return true;
  }
  std::vector<std::string> shown;
  std::vector<std::string> rewarded;
};

// No cooldown and no level gate, so only the manager's own rules decide.
class OpenRemoteConfig : public RemoteConfigsHandler {
 public:
  std::string GetValue(const std::string& key, const std::string& defaultValue) override {
    // The first two tests send their requests without moving the clock, and with -1 even no
    // elapsed time is enough.
    if (key == "inters_cd" || key == "inters_cd_rv") return "-1";
    if (key == "inters_level") return "0";
    return defaultValue;
  }
};

class AdManagerTest : public testing::ToolkitFixture {
 protected:
  void SetUp() override {
    ToolkitFixture::SetUp();
    Configure();
    EventsObserver& bus = EventsObserver::Instance();
    // AddEvent returns the callable that fires the event; it is kept by name so that tests can
    // raise it.
    for (const char* name : {"Start", "Win", "Fail", "InterstitialHiden", "RewardedHiden"}) {
      publishers[name] = bus.AddEvent(name);
    }
  }

  AdManager& Make(RemoteConfigsHandler& remote) {
    // The one backend is passed twice, once for each interface it implements.
    manager = std::make_unique<AdManager>(backend, backend, std::make_unique<AdsLimiter>(remote));
    return *manager;
  }

  std::shared_ptr<RecordingAds> backend = std::make_shared<RecordingAds>();
  std::map<std::string, EventsObserver::SingleAction> publishers;
  OpenRemoteConfig open;
  std::unique_ptr<AdManager> manager;
};

TEST_F(AdManagerTest, EveryFifthRequestBelongsToTheOfferAndIsNeverForwarded) {
  SubscriptionsManager::SubscriptionEvery = 5;
  AdManager& ads = Make(open);
  for (int i = 1; i <= 11; ++i) {
    std::string placement = "p";  // appended: see Coin::FadeOut on GCC 12's false -Wrestrict
    placement += std::to_string(i);
    ads.ShowInterstitialAd(placement);
  }
  // p5 and p10 are missing: the count runs on past the first claimed request, so each multiple of
  // five goes to the offer.
  EXPECT_EQ(backend->shown,
            (std::vector<std::string>{"p1", "p2", "p3", "p4", "p6", "p7", "p8", "p9", "p11"}));
}

TEST_F(AdManagerTest, OfferPeriodMinusOneClaimsEveryRequestAndZeroNone) {
  SubscriptionsManager::SubscriptionEvery = -1;
  AdManager& ads = Make(open);
  for (int i = 0; i < 4; ++i) ads.ShowInterstitialAd("menu");
  EXPECT_TRUE(backend->shown.empty());
  // The period is read at each request, so the change reaches the manager that already exists.
  SubscriptionsManager::SubscriptionEvery = 0;
  for (int i = 0; i < 4; ++i) ads.ShowInterstitialAd("menu");
  EXPECT_EQ(backend->shown.size(), 4u);
}

TEST_F(AdManagerTest, RefusedRequestsStillCountAndRewardedIsAlwaysForwarded) {
  RemoteConfigsHandler none;  // the settings' limits: level 2 first
  AdManager& ads = Make(none);
  // All three are refused for want of a level, yet they count as requests one to three.
  for (int i = 0; i < 3; ++i) ads.ShowInterstitialAd("open_tuning");
  EXPECT_TRUE(backend->shown.empty());
  (*publishers["Start"])("LevelStart", "2");
  // Moves the clock on so that no cooldown holds back the fourth request; the fifth then falls to
  // the offer.
  now += 31;
  ads.ShowInterstitialAd("fourth");
  ads.ShowInterstitialAd("fifth, the offer's");
  EXPECT_EQ(backend->shown, (std::vector<std::string>{"fourth"}));
  ads.ShowRewardedAd("end_screen_reward", {}, {});
  ads.ShowRewardedAd("drift_income_reward", {}, {});
  EXPECT_EQ(backend->rewarded.size(), 2u);
}

TEST_F(AdManagerTest, AutomaticInterstitialsFollowWinsAndLossesOnlyWhenSwitchedOn) {
  Make(open);
  (*publishers["Win"])("LevelComplete", "1");
  EXPECT_TRUE(backend->shown.empty());
  // The old manager goes first: assigning in Make builds the new one before destroying the old,
  // and for that moment both would be listening.
  manager.reset();
  EditSettings([](nlohmann::json& s) { s["_adsSettings"]["automaticInterOnComleteLevel"] = true; });
  // Drops the settings already loaded, so that the next manager sees the edited value.
  SDKSettings::SetInstance(nullptr);
  Make(open);
  (*publishers["Win"])("LevelComplete", "1");
  (*publishers["Fail"])("LevelFail", "1");
  EXPECT_EQ(backend->shown, (std::vector<std::string>{"OnWinScreen", "OnLoseScreen"}));
  manager.reset();  // its listeners leave with it
  (*publishers["Win"])("LevelComplete", "1");
  EXPECT_EQ(backend->shown.size(), 2u);
}

}  // namespace
}  // namespace tl
