/*
 * Exercises the rules that decide when an interstitial may be shown: a minimum level, a cooldown
 * since the last closed ad, and an alternative rule on total played time. The tests move the clock
 * through the fixture's now and publish level starts and ad closings on the event bus, which the
 * limiter listens to. Remote values come from a hand-filled fake and take effect when the limiter
 * is built or when an update is invoked. A separate test covers the integer parser.
 */
#include <gtest/gtest.h>

#include <map>

#include "toolkit/LogCapture.h"
#include "toolkit/ToolkitFixture.h"
#include "toolkit/ads/AdsLimiter.h"
#include "toolkit/analytics/RemoteConfigsHandler.h"
#include "toolkit/bus/EventsObserver.h"

namespace tl {
namespace {

// Remote values a test sets by hand; a missing key answers the caller's default.
class FakeRemoteConfig : public RemoteConfigsHandler {
 public:
  std::string GetValue(const std::string& key, const std::string& defaultValue) override {
    const auto found = values.find(key);
    return found != values.end() ? found->second : defaultValue;
  }
  std::map<std::string, std::string> values;
};

class AdsLimiterTest : public testing::ToolkitFixture {
 protected:
  // The events are declared before a limiter is made, because the bus drops a listener that
  // registers for an undeclared name. The returned callbacks let the tests publish as the game
  // would.
  void SetUp() override {
    ToolkitFixture::SetUp();
    Configure();
    EventsObserver& bus = EventsObserver::Instance();
    start = bus.AddEvent("Start");
    interHiden = bus.AddEvent("InterstitialHiden");
    rewardedHiden = bus.AddEvent("RewardedHiden");
  }

  // Builds the limiter on demand so that a test can fill the remote values or the stored played
  // time first. It keeps using remote, which is declared earlier and therefore destroyed later.
  AdsLimiter& Make() {
    limiter = std::make_unique<AdsLimiter>(remote);
    return *limiter;
  }
  void StartLevel(const Payload& level) { (*start)("LevelStart", level); }

  FakeRemoteConfig remote;
  std::unique_ptr<AdsLimiter> limiter;
  EventsObserver::SingleAction start;
  EventsObserver::SingleAction interHiden;
  EventsObserver::SingleAction rewardedHiden;
};

TEST_F(AdsLimiterTest, NoInterstitialBeforeTheMinimumLevelWhateverTheCooldown) {
  AdsLimiter& l = Make();
  // A thousand seconds rules out the cooldown, so the level alone explains the refusals.
  now += 1000;
  EXPECT_FALSE(l.CanShowInter());
  StartLevel("1");
  EXPECT_FALSE(l.CanShowInter());
  StartLevel("2");
  EXPECT_TRUE(l.CanShowInter());
}

TEST_F(AdsLimiterTest, StartUpCountsAsAnInterstitialClosedThirtySecondsBefore) {
  AdsLimiter& l = Make();
  StartLevel("2");
  // Start-up counts as 30 s already elapsed: 0.9 s more gives 30.9, cut to 30, while a full second
  // gives 31, which is more than 30.
  now += 0.9;
  EXPECT_FALSE(l.CanShowInter());  // 30 whole seconds, not more than 30
  now += 0.1;
  EXPECT_TRUE(l.CanShowInter());
}

TEST_F(AdsLimiterTest, CooldownRunsFromTheCloseOfTheLastAdvertisement) {
  remote.values = {{"inters_cd", "30"}, {"inters_cd_rv", "60"}};
  AdsLimiter& l = Make();
  StartLevel("5");
  (*interHiden)("unit", Payload());
  // The 30.5 s are cut to 30 and refused; the next half second makes 31.
  now += 30.5;
  EXPECT_FALSE(l.CanShowInter());
  now += 0.5;
  EXPECT_TRUE(l.CanShowInter());
  // A rewarded ad closing later switches to its own cooldown.
  (*rewardedHiden)("unit", Payload());
  // Measured from the rewarded close, 31 s is short of the 60 s cooldown, and 30 s more makes 61.
  now += 31;
  EXPECT_FALSE(l.CanShowInter());
  now += 30;
  EXPECT_TRUE(l.CanShowInter());
  EXPECT_TRUE(l.CanShowRW());
}

TEST_F(AdsLimiterTest, RemoteValuesOverrideTheSettingsFieldByField) {
  const testing::LogCapture log;
  // Only inters_level is usable. The others are a fraction, a number beyond the int range, a whole
  // value written with a decimal point, and a word, which makes the four errors counted below.
  remote.values = {{"inters_level", "4"},
                   {"inters_cd", "1.5"},
                   {"inters_cd_rv", "4294967296"},
                   {"inters_cd_afterfirstlaunch", "3.0"},
                   {"inters_uselvls", "true"}};
  AdsLimiter& l = Make();
  StartLevel("3");
  now += 31;
  EXPECT_FALSE(l.CanShowInter());  // level 4 needed; the bad values change nothing
  StartLevel("4");
  EXPECT_TRUE(l.CanShowInter());
  // Each value ignored is said once, by its key.
  const auto errors = log.Texts(testing::LogCapture::Channel::DataError);
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0],
            "remote configuration: \"inters_cd\" is 1.5, not a whole number from -2147483648 to "
            "2147483647; the ad limiter keeps 30");
  for (const char* key : {"inters_cd_rv", "inters_cd_afterfirstlaunch", "inters_uselvls"}) {
    EXPECT_TRUE(log.Mentions(std::string("\"") + key + "\" is ")) << key;
  }
}

TEST_F(AdsLimiterTest, RemoteSwitchToPlayedTimeAndItsUpdateReRead) {
  AdsLimiter& l = Make();
  StartLevel("9");
  now += 31;
  EXPECT_TRUE(l.CanShowInter());
  // Changing the map does nothing until the update is invoked. Here "0" selects the played-time
  // rule, where reaching the limit is enough: 31 + 69 = 100 passes.
  remote.values = {{"inters_uselvls", "0"}, {"inters_cd_afterfirstlaunch", "100"}};
  remote.InvokeConfigUpdate();
  EXPECT_FALSE(l.CanShowInter());  // 31 s played of 100
  now += 69;
  EXPECT_TRUE(l.CanShowInter());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("playedTime"), 100);
}

TEST_F(AdsLimiterTest, PlayedTimeGrowsOnlyWhenReadAndSurvivesRestarts) {
  engine::PlayerPrefs::SetInt("playedTime", 50);
  AdsLimiter& l = Make();
  // 50 stored plus 10.7 s gives 60, as only whole seconds are added. Carrying the rest over would
  // make 0.7 + 0.6 = 1.3 and show 61 at the next read.
  now += 10.7;
  EXPECT_EQ(l.PlayedTime(), 60);
  now += 0.6;  // 0.7 was dropped at the last read, so this adds nothing
  EXPECT_EQ(l.PlayedTime(), 60);
  now += 5;
  EXPECT_EQ(l.PlayedTime(), 65);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("playedTime"), 65);
}

TEST_F(AdsLimiterTest, LevelPayloadThatIsNoIntegerLeavesTheLevel) {
  AdsLimiter& l = Make();
  // An integer payload sets level 3, and the two unreadable texts leave it there. The padded " 1 "
  // does parse and drops the level below the minimum of 2.
  StartLevel(Payload(3));
  StartLevel("level four");
  StartLevel("");
  now += 31;
  EXPECT_TRUE(l.CanShowInter());
  StartLevel(" 1 ");
  EXPECT_FALSE(l.CanShowInter());
}

TEST(AdsLimiterParseTest, ReadsDecimalIntegersOnly) {
  // One sign and surrounding spaces are accepted. The largest int passes and the next number is
  // refused instead of wrapping round.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"0", 0},
      {"42", 42},
      {"-7", -7},
      {"+8", 8},
      {" 12 ", 12},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"1.5", std::nullopt},
      {"true", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"+-1", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(AdsLimiter::ParseInt(text), expected) << text;
  }
}

}  // namespace
}  // namespace tl
