/*
 * Follows analytics calls from the toolkit's managers to their three visible results: messages on
 * the event bus, entries in the local event log and lines in the text log. The tests start the
 * toolkit on the fixture's content folder, often after changing a key, a platform flag or the
 * remote configuration file, then send events and read those results back. Files and environment
 * fields must be prepared before the toolkit starts, except where a reload is being tested. Bus
 * listeners must be attached after the events have been declared.
 */
#include <gtest/gtest.h>

#include "toolkit/ToolkitFixture.h"
#include "toolkit/analytics/AppsFlyerDesignEvents.h"
#include "toolkit/analytics/DummyAnalytics.h"
#include "toolkit/analytics/GameAnalyticsAdEvents.h"
#include "toolkit/analytics/GameAnalyticsRemoteConfig.h"
#include "toolkit/analytics/PelmarAnalytics.h"
#include "toolkit/bus/EventsObserver.h"
#include "toolkit/core/Encryption.h"
#include "toolkit/core/KeyResource.h"
#include "toolkit/core/ToolkitResources.h"

namespace tl {
namespace {

class AnalyticsTest : public testing::ToolkitFixture {
 protected:
  // Filters the event log down to progression entries in the order they were logged, so tests can
  // index starts, wins and losses without counting other events.
  std::vector<nlohmann::json> Progression() const {
    std::vector<nlohmann::json> events;
    for (const nlohmann::json& line : EventLog()) {
      if (line["event"] == "progression") events.push_back(line);
    }
    return events;
  }
  // Records calls as "name label payload". The event must already be declared, by a started
  // toolkit or a live analytics object, or the listener is dropped. The lambda keeps the bare
  // pointer, so pass a string literal.
  void ListenTo(const char* name) {
    EventsObserver::Instance().RegisterAction(
        name, EventsObserver::SingleSlot::Make(
                  [this, name](const std::string& label, const Payload& payload) {
                    bus.push_back(std::string(name) + " " + label + " " + payload.ToString());
                  }));
  }
  // Replaces the shipped key resource with one whose named key is empty.
  void EmptyKey(const std::string& emptied) {
    // Rebuilds from the plain list on each call, so a key emptied earlier comes back. The
    // encryption settings are loaded before writing because the key and iv passed to Write come
    // from them. Call this before Start.
    const auto plain = ToolkitResources::ReadText(root / "content/toolkit/SdkKeys.plain.json");
    Keys keys;
    for (const KeyNamePair& pair : KeyResource::ParseKeys(*plain).keys.keys) {
      keys.keys.emplace_back(pair.keyName(), pair.keyName() == emptied ? "" : pair.key());
    }
    Encryption::LoadSettings(root / "content/toolkit/Encryption.json");
    WriteFile(root / "content/toolkit/SdkKeys.txt",
              KeyResource::Write(keys, Encryption::key(), Encryption::iv()));
  }

  std::vector<std::string> bus;
};

TEST_F(AnalyticsTest, LevelStartPublishesTheLevelAndSendsItsFields) {
  Start();
  ListenTo("Start");
  // The arguments are level number, cycle, position and type, as the fields below show. The bus
  // payload carries only the level number.
  ToluToolKit::Instance().analyticsManager()->SendLevelStart(3, 1, 3, "Regular");
  EXPECT_EQ(bus, (std::vector<std::string>{"Start LevelStart 3"}));
  const auto events = Progression();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["status"], "Start");
  // The middle part is the level number turned into text; the other two parts are fixed here.
  EXPECT_EQ(events[0]["progression"], nlohmann::json({"World", "3", "Phase"}));
  EXPECT_EQ(
      events[0]["fields"].dump(),
      R"({"level_cycle_number":1,"level_number":3,"level_position":3,"level_type":"Regular"})");
  EXPECT_TRUE(log.Contains(
      "[GA] LevelStart event with level = 3 levelcycle = 1 levelIndex = 3 LevelType = Regular"));
}

TEST_F(AnalyticsTest, WinAndLossReportTheLastStartAndWholeSecondsSinceIt) {
  AnalytycsManager& analytics = *Start().analyticsManager();
  ListenTo("Win");
  ListenTo("Fail");
  analytics.SendLevelStart(7, 1, 7, "Regular");
  // 42.9 s is reported as 42. Completing the level does not clear the recorded start, so the
  // failure 3 s later is measured from the same moment: 45.9 becomes 45.
  now += 42.9;
  analytics.SendLevelCompleted();
  now += 3;
  analytics.SendLevelFailed();
  EXPECT_EQ(bus, (std::vector<std::string>{"Win LevelComplete 7", "Fail LevelFail 7"}));
  const auto events = Progression();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1]["status"], "Complete");
  EXPECT_EQ(events[1]["fields"].dump(),
            R"({"level_cycle_number":1,"level_number":7,"level_position":7,"level_time":42})");
  EXPECT_EQ(events[2]["status"], "Fail");
  EXPECT_EQ(events[2]["progression"][1], "7");
  EXPECT_EQ(events[2]["fields"]["level_time"], 45);
  EXPECT_TRUE(
      log.Contains("[GA] LevelComplete event with level = 7 levelTime = 42 levelcycle = "
                   "1 levelIndex = 7 LevelType = Regular"));
}

TEST_F(AnalyticsTest, RemoteConfigurationAnswersDefaultsAndReloadsWhenTheFileChanges) {
  const std::filesystem::path remote = root / "data" / "remote_config.json";
  // One value is a JSON number and one a string; both are answered as text. The minimum of 1
  // replaces the authored 2, which is why level 1 is enough for an ad below.
  WriteFile(remote, R"({"inters_cd": 5, "inters_level": "1", "ab_id": "exp-7"})");
  Start();
  AdsLimiter& limiter = ToluToolKit::Instance().adManager()->adsLimiter();
  GameAnalyticsRemoteConfig config;
  EXPECT_EQ(config.GetValue("unknown", "fallback"), "fallback");
  EXPECT_EQ(config.GetValue("inters_cd", "30"), "5");
  EXPECT_TRUE(
      log.Contains("GA_RemoteConfig Handler tried to get name = unknown with defaul "
                   "value = fallback"));
  ToluToolKit::Instance().analyticsManager()->SendLevelStart(1, 1, 1, "Regular");
  now += 6;
  EXPECT_TRUE(limiter.CanShowInter());

  // A file that cannot be parsed is reported, and the values already loaded stay in force, so the
  // cooldown still reads 5.
  WriteFile(remote, "{ not json");
  // The write time is pushed forward so the change is noticed even if both writes fall within one
  // timestamp step. The second rewrite uses ten seconds to differ from this one as well.
  std::filesystem::last_write_time(
      remote, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
  RunSeconds(1.5);
  EXPECT_TRUE(log.Mentions(remote.string() + ": the remote configuration is not a JSON object"));
  EXPECT_EQ(config.GetValue("inters_cd", "30"), "5");

  // A 600 s cooldown is far longer than the time that has passed in this test, so the refusal
  // shows that the new value reached the limiter.
  WriteFile(remote, R"({"inters_cd": 600, "inters_level": "1"})");
  std::filesystem::last_write_time(
      remote, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(10));
  RunSeconds(1.5);
  EXPECT_FALSE(limiter.CanShowInter());  // the limiter re-read its values on the update
}

TEST_F(AnalyticsTest, RemoteConfigurationFileMayBeGivenByPath) {
  // The path is set before Start so that the service picks it up. A JSON true is answered as the
  // text "true".
  environment.remoteConfigFile = root / "elsewhere.json";
  WriteFile(environment.remoteConfigFile, R"({"inters_cd_rv": "90", "flag": true})");
  Start();
  GameAnalyticsRemoteConfig config;
  EXPECT_EQ(config.GetValue("inters_cd_rv", "30"), "90");
  EXPECT_EQ(config.GetValue("flag", ""), "true");
}

TEST_F(AnalyticsTest, ARemoteConfigurationFileGivenByPathThatIsMissingIsSaidOnce) {
  environment.remoteConfigFile = root / "missing.json";
  Start();
  // Two more seconds give the service time to look for the file again, yet the error count must
  // stay at one.
  RunSeconds(2);
  const auto errors = log.Texts(testing::LogCapture::Channel::DataError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], environment.remoteConfigFile.string() +
                           ": no such remote configuration file; the ads keep their default "
                           "limits until it appears");
}

TEST_F(AnalyticsTest, MissingKeysStopOnlyTheirService) {
  // With one of its keys empty, the game analytics service stays uninitialised while attribution
  // starts as usual.
  EmptyKey("GA_SecretKey");
  Start();
  EXPECT_TRUE(
      log.Contains("[SDK] Can't connect to GameAnalytics. Key is empty. Check the initial data."));
  EXPECT_TRUE(LocalServices::Instance().attribution().IsStarted());
  EXPECT_TRUE(LocalServices::Instance().attribution().IsDebug());
  ToluToolKit::Instance().analyticsManager()->SendLevelStart(1, 1, 1, "Regular");
  EXPECT_TRUE(Progression().empty());  // not started, so nothing is sent

  // The first toolkit is shut down before the resource is rewritten, so the second start reads the
  // new keys. The roles are then swapped: attribution stays off and analytics starts.
  ToluToolKit::Shutdown();
  EmptyKey("AF_SdkKey");
  Start();
  EXPECT_TRUE(
      log.Contains("[SDK] Can't connect to AppsFlyer. Key is empty. Check the initial data"));
  EXPECT_FALSE(LocalServices::Instance().attribution().IsStarted());
  EXPECT_TRUE(LocalServices::Instance().analytics().IsInitialized());
}

TEST_F(AnalyticsTest, TrackingAuthorisationOnIosStartsTheServiceOnTheAnswer) {
  environment.isIOS = true;
  Start();
  // The answer arrives after Start, and a single frame is enough to act on it. A denial still
  // initialises the service.
  LocalServices::Instance().analytics().SetTrackingOutcome(
      LocalGameAnalytics::TrackingOutcome::Denied);
  RunSeconds(kFrameSeconds);
  EXPECT_TRUE(LocalServices::Instance().analytics().IsInitialized());
}

TEST_F(AnalyticsTest, NoKeyValueReachesTheEventLogOrAnyMessage) {
  AnalytycsManager& analytics = *Start().analyticsManager();
  RunSeconds(1);
  analytics.SendLevelStart(2, 1, 2, "Regular");
  ToluToolKit::Instance().adManager()->ShowRewardedAd("end_screen_reward", {}, {});
  // Four seconds outlast the three-second countdown, so the ad is watched through before it is
  // closed and its events join the searched text.
  RunSeconds(4);
  ads().CloseAd();
  RunSeconds(1);
  analytics.SendLevelCompleted();
  analytics.SendDesignEvent("tuning_bought", {{"item", "spoiler"}});

  std::string everything;
  for (const nlohmann::json& line : EventLog()) everything += line.dump() + "\n";
  for (const auto& line : log.lines) everything += line.text + "\n";
  // These two checks prove that the ad and the attribution start were logged. Without them the key
  // search could pass on a log that holds nothing of interest.
  EXPECT_NE(everything.find("\"event\":\"ad_impression\""), std::string::npos);
  EXPECT_NE(everything.find("\"event\":\"start\""), std::string::npos);
  const auto plain = ToolkitResources::ReadText(root / "content/toolkit/SdkKeys.plain.json");
  for (const KeyNamePair& pair : KeyResource::ParseKeys(*plain).keys.keys) {
    // A failure prints the key's name only, so the test output does not reveal the value either.
    EXPECT_EQ(everything.find(pair.key()), std::string::npos) << pair.keyName();
  }
}

TEST_F(AnalyticsTest, InactiveAnalyticsPublishTheirOwnLabels) {
  // Configure is used without Start so that the event names are still free for the analytics
  // objects created here to declare.
  Configure();
  {
    DummyAnalytics dummy;
    ListenTo("Start");
    ListenTo("Win");
    ListenTo("Fail");
    dummy.SendLevelStartEvent(4, 2, 4, "Boss");
    dummy.SendLevelCompletedEvent();
    dummy.SendLevelFailedEvent();
    dummy.SendDesignEvent("e", {{"a", "1"}, {"b", "2"}});
    // The win label is LevelWin here, where the active analytics send LevelComplete. Win and loss
    // repeat the level of the last start.
    EXPECT_EQ(bus, (std::vector<std::string>{"Start LevelStart 4", "Win LevelWin 4",
                                             "Fail LevelFail 4"}));
    EXPECT_TRUE(log.Contains(
        "[DummyDesignEvent] LevelStart with level = 4 cycleNumber = 2 levelIndex = 4 LevelType "
        "= Boss"));
    EXPECT_TRUE(log.Contains(
        "[DummyDesignEvent] event name = e + values = key = a value = 1 key = b value = 2 "));
  }
  // Empties the bus before the next object is tried. Inside the block "Win" is refused because the
  // object has declared it; after the block it is free again, so destruction must remove the
  // event.
  EventsObserver::DestroyInstance();
  {
    PelmarAnalytics pelmar;
    EXPECT_FALSE(EventsObserver::Instance().AddEvent("Win"));
  }
  EXPECT_TRUE(EventsObserver::Instance().AddEvent("Win"));
}

TEST_F(AnalyticsTest, AdEventsAndAttributionEventsAreRecorded) {
  Start();
  GameAnalyticsAdEvents().SendAdEvent(AdActionsEnum::Shown, AdTypes::Interstitial, "max",
                                      "open_tuning");
  AppsFlyerDesignEvents().SendDesignEvent("league_opened", {{"league", "2"}});
  const auto lines = EventLog();
  // Returns the first entry of the given kind, or the end of lines. The ASSERT_NE checks come
  // before the dereferences because the end iterator must not be read.
  const auto find = [&](const char* event) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const nlohmann::json& l) { return l["event"] == event; });
  };
  ASSERT_NE(find("ad"), lines.end());
  EXPECT_EQ((*find("ad"))["action"], 2);
  EXPECT_EQ((*find("ad"))["adType"], 4);
  ASSERT_NE(find("custom"), lines.end());
  EXPECT_EQ((*find("custom"))["values"]["league"], "2");
  EXPECT_EQ(GameAnalyticsAdEvents::Decode(AdTypes::Banner), 6);
  EXPECT_EQ(GameAnalyticsAdEvents::Decode(AdTypes::Rewarded), 2);
  // A value without a code of its own decodes to 0.
  EXPECT_EQ(GameAnalyticsAdEvents::Decode(static_cast<AdTypes>(9)), 0);
}

}  // namespace
}  // namespace tl
