/*
 * Pins down the contract of the event bus: a name is declared once, the declarer receives a
 * callback to publish with, and listeners attach to the name. The tests publish through the
 * callback or by name and compare the recorded calls. One-value and two-value events live in
 * separate name spaces, and misuse is logged instead of thrown. Declaration has to come before
 * registration, and the shared instance is destroyed after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/LogCapture.h"
#include "toolkit/bus/AdEventsNameCreator.h"
#include "toolkit/bus/EventsObserver.h"

namespace tl {
namespace {

using Single = EventsObserver::SingleSlot;
using Pair = EventsObserver::PairSlot;

class EventsObserverTest : public ::testing::Test {
 protected:
  // The bus is a process-wide instance, so names left behind would be refused as duplicates in the
  // next test. Destroying it here also lets go of listeners that point at this fixture while its
  // members are still alive.
  void TearDown() override { EventsObserver::DestroyInstance(); }

  EventsObserver& bus = EventsObserver::Instance();
  testing::LogCapture log;
  std::vector<std::string> calls;

  // Makes a new slot on each call. Removal goes by the slot itself, so a test that wants to remove
  // a listener must keep the returned one. The name is captured by value and outlives the call.
  EventsObserver::SingleAction Recorder(const std::string& who) {
    return Single::Make([this, who](const std::string& label, const Payload& payload) {
      calls.push_back(who + ":" + label + ":" + payload.ToString());
    });
  }
};

TEST(AdEventsNameCreatorTest, BuildsEveryNameOfTheCatalogue) {
  EXPECT_EQ(AdEventsNameCreator::GetName(GameLoopEnum::Win), "Win");
  EXPECT_EQ(AdEventsNameCreator::GetName(GameLoopEnum::SubscriptionShow), "SubscriptionShow");
  // Ad names are the type followed by the action. They serve as bus keys and are compared as text,
  // so the spellings here must match those used when declaring and listening.
  const std::vector<std::pair<std::pair<AdTypes, AdActionsEnum>, std::string>> cases = {
      {{AdTypes::Interstitial, AdActionsEnum::Shown}, "InterstitialShown"},
      {{AdTypes::Interstitial, AdActionsEnum::Hiden}, "InterstitialHiden"},
      {{AdTypes::Interstitial, AdActionsEnum::Failed}, "InterstitialFailed"},
      {{AdTypes::Interstitial, AdActionsEnum::Clicked}, "InterstitialClicked"},
      {{AdTypes::Rewarded, AdActionsEnum::Shown}, "RewardedShown"},
      {{AdTypes::Rewarded, AdActionsEnum::Hiden}, "RewardedHiden"},
      {{AdTypes::Rewarded, AdActionsEnum::Failed}, "RewardedFailed"},
      {{AdTypes::Rewarded, AdActionsEnum::RewardRecieved}, "RewardedRewardRecieved"},
      {{AdTypes::Rewarded, AdActionsEnum::Clicked}, "RewardedClicked"},
      {{AdTypes::Banner, AdActionsEnum::Loaded}, "BannerLoaded"},
  };
  for (const auto& [args, name] : cases) {
    EXPECT_EQ(AdEventsNameCreator::GetName(args.first, args.second), name);
  }
}

TEST_F(EventsObserverTest, ConnectionCallbackRunsListenersInAttachmentOrder) {
  const auto publish = bus.AddEvent("Win");
  ASSERT_TRUE(publish);
  bus.RegisterAction("Win", Recorder("a"));
  bus.RegisterAction("Win", Recorder("b"));
  (*publish)("LevelComplete", Payload("3"));
  // Publishing by name reaches the same listeners as the callback, in the same order. Integer and
  // text payloads are both recorded as text.
  bus.InvokeEvent("Win", "again", Payload(1));
  EXPECT_EQ(calls, (std::vector<std::string>{"a:LevelComplete:3", "b:LevelComplete:3", "a:again:1",
                                             "b:again:1"}));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(EventsObserverTest, ListenerAttachedBeforeDeclarationIsNeverCalled) {
  // A listener for an undeclared name is reported and dropped, not queued until the declaration
  // arrives.
  bus.RegisterAction("Start", Recorder("early"));
  EXPECT_TRUE(log.Contains("Event with name= Start wasnt Added"));
  const auto publish = bus.AddEvent("Start");
  (*publish)("LevelStart", Payload("1"));
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventsObserverTest, SameListenerTwiceRunsTwiceAndOneRemovalLeavesTheOther) {
  const auto publish = bus.AddEvent("Fail");
  const auto listener = Recorder("x");
  bus.RegisterAction("Fail", listener);
  bus.RegisterAction("Fail", listener);
  (*publish)("l", Payload());
  EXPECT_EQ(calls.size(), 2u);
  // Two attachments gave two calls; removing one leaves a single call on the next publish, so the
  // total goes from 2 to 3.
  bus.RemoveAction("Fail", listener);
  (*publish)("l", Payload());
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventsObserverTest, RemovedEventReturnsItsCallbackWhichThenDoesNothing) {
  const auto publish = bus.AddEvent("InterstitialHiden");
  bus.RegisterAction("InterstitialHiden", Recorder("a"));
  // The caller gets back the very callback that AddEvent returned. Copies held elsewhere can still
  // be called after the removal, but they reach no listener and log a message.
  EXPECT_EQ(bus.RemoveEvent("InterstitialHiden"), publish);
  (*publish)("late", Payload(1));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.Contains("Event with name=InterstitialHiden wasnt Added"));
  bus.RegisterAction("InterstitialHiden", Recorder("b"));
  EXPECT_TRUE(log.Contains("Event with name= InterstitialHiden wasnt Added"));
}

TEST_F(EventsObserverTest, SingleAndTwoValueNamesAreSeparateEvents) {
  const auto single = bus.AddEvent("RewardedFailed");
  const auto pair = bus.AddEvent2("RewardedFailed");
  ASSERT_TRUE(single && pair);
  bus.RegisterAction("RewardedFailed", Recorder("single"));
  // The slot type selects the two-value overload, so both registrations use the same name without
  // clashing.
  bus.RegisterAction("RewardedFailed", Pair::Make([this](const std::string& label,
                                                         const Payload& p1, const Payload& p2) {
                       calls.push_back("pair:" + label + ":" + p1.ToString() + ":" + p2.ToString());
                     }));
  (*pair)("unit", Payload("error"), Payload("info"));
  (*single)("unit", Payload(7));
  EXPECT_EQ(calls, (std::vector<std::string>{"pair:unit:error:info", "single:unit:7"}));
  EXPECT_EQ(bus.RemoveEvent2("RewardedFailed"), pair);
  // The one-value event still exists under this name, yet the two-value publish reports it
  // missing, because the two kinds are looked up separately.
  bus.Invoke("RewardedFailed", "unit", Payload(), Payload());
  EXPECT_TRUE(log.Contains("Event with name=RewardedFailed wasnt Added"));
}

TEST_F(EventsObserverTest, MisuseIsReportedWithTheGameMessagesAndChangesNothing) {
  // The successful calls log nothing. The eight misuses that follow appear in the expected list in
  // call order, and the comparison is exact, down to the doubled spaces.
  ASSERT_TRUE(bus.AddEvent("Win"));
  EXPECT_FALSE(bus.AddEvent("Win"));
  EXPECT_FALSE(bus.RemoveEvent("Nope"));
  bus.InvokeEvent("Nope", "l", Payload());
  bus.RemoveAction("Nope", Recorder("a"));
  bus.Invoke("Nope", "l", Payload());
  ASSERT_TRUE(bus.AddEvent2("Pair"));
  EXPECT_FALSE(bus.AddEvent2("Pair"));
  EXPECT_FALSE(bus.RemoveEvent2("Nope2"));
  bus.RemoveAction("Nope2", Pair::Make([](const std::string&, const Payload&, const Payload&) {}));
  EXPECT_EQ(log.Texts(testing::LogCapture::Channel::Error),
            (std::vector<std::string>{
                "Event with name= Win  is already presented in observer",
                "Event with name= Nope  wasnt presented for removal",
                "Event with name= Nope  is not present in observer",
                "Event with name= Nope wasnt Added",
                "Event with name=Nope wasnt Added",
                "Event with name=Pair is already presented in observer",
                "Event with name=Nope2 wasnt presented for removal",
                "Event with name=Nope2 wasnt Added",
            }));
}

TEST_F(EventsObserverTest, ListenerChangesDuringACallApplyFromTheNextCall) {
  const auto publish = bus.AddEvent("Win");
  const auto late = Recorder("late");
  // Declared before it is assigned so that the lambda can remove itself by reference. It and late
  // must stay alive for as long as the event is published.
  EventsObserver::SingleAction first;
  first = Single::Make([&](const std::string&, const Payload&) {
    calls.push_back("first");
    bus.RemoveAction("Win", first);
    bus.RegisterAction("Win", late);
  });
  bus.RegisterAction("Win", first);
  bus.RegisterAction("Win", Recorder("second"));
  (*publish)("l", Payload());
  (*publish)("m", Payload());
  // The first publish works on the list as it stood at the start: second still runs after first is
  // removed, and late is not called yet. The second publish sees the new list, with late at the
  // end.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second:l:", "second:m:", "late:m:"}));
}

TEST_F(EventsObserverTest, EventWithoutListenersDoesNothingAndReportsNothing) {
  // A declared event that nobody listens to is a normal state, unlike an undeclared name, so the
  // log must stay empty.
  const auto publish = bus.AddEvent("SubscriptionShow");
  (*publish)("SubscriptionShow", Payload("1"));
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace tl
