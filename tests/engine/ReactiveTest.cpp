/*
 * Covers the reactive values and event streams that game code subscribes to. A property passes its
 * current value to a new subscriber and then only changes, while a subject passes on every event
 * and replays nothing. CombineLatest remembers the last value of two sources and emits their
 * combination whenever either one speaks, once both have. The frame stream is ticked once a frame
 * with the frame number and depends on the clock in use. Several tests subscribe, assign or
 * dispose from inside a callback, since a notification must survive changes to its own list of
 * subscribers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Reactive.h"
#include "engine/Time.h"

namespace engine {
namespace {

TEST(ReactivePropertyTest, NewSubscriberReceivesTheCurrentValueAtOnce) {
  ReactiveProperty<bool> held(false);
  std::vector<bool> seen;
  Disposable handle = held.Subscribe([&](const bool& v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<bool>{false}));
}

TEST(ReactivePropertyTest, NotifiesOnlyWhenTheValueChanges) {
  ReactiveProperty<int> value(1);
  std::vector<int> seen;
  Disposable handle = value.Subscribe([&](const int& v) { seen.push_back(v); });
  // Equal to the value held, so nothing is heard; the same goes for the second 2 below.
  value = 1;
  value = 2;
  value.SetValue(2);
  value = 3;
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(value.Value(), 3);
}

TEST(ReactivePropertyTest, DefaultConstructedHoldsTheDefaultValue) {
  ReactiveProperty<std::string> name;
  EXPECT_EQ(name.Value(), "");
}

TEST(ReactivePropertyTest, ReadOnlyViewSharesTheValue) {
  ReactiveProperty<int> value(4);
  const ReadOnlyReactiveProperty<int>& view = value.ReadOnly();
  // The copy is another handle on the same state, not a snapshot: it follows the assignment of 5
  // and passes it to its own subscriber.
  ReadOnlyReactiveProperty<int> copy = value;
  std::vector<int> seen;
  Disposable handle = copy.Subscribe([&](const int& v) { seen.push_back(v); });
  value = 5;
  EXPECT_EQ(view.Value(), 5);
  EXPECT_EQ(copy.Value(), 5);
  EXPECT_EQ(seen, (std::vector<int>{4, 5}));
}

TEST(ReactivePropertyTest, DisposedSubscriberHearsNothingMore) {
  ReactiveProperty<int> value(0);
  int calls = 0;
  Disposable handle = value.Subscribe([&](const int&) { ++calls; });
  handle.Dispose();
  value = 9;
  // The one call is the initial value delivered on subscribing.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(value.SubscriberCount(), 0u);
}

TEST(ReactivePropertyTest, SubscriberAssigningDuringNotificationDoesNotChangeWhatOthersHear) {
  ReactiveProperty<int> value(0);
  std::vector<int> secondSeen;
  Disposable first = value.Subscribe([&](const int& v) {
    if (v == 1) value = 2;
  });
  Disposable second = value.Subscribe([&](const int& v) { secondSeen.push_back(v); });
  value = 1;
  // The nested assignment notifies at once; the outer pass then goes on with its own copy.
  EXPECT_EQ(secondSeen, (std::vector<int>{0, 2, 1}));
  // The outer pass still tells the second subscriber about 1 but does not store it again, so the
  // nested assignment has the last word.
  EXPECT_EQ(value.Value(), 2);
}

TEST(ReactivePropertyTest, SubscriberDisposingAnotherDuringNotification) {
  ReactiveProperty<int> value(0);
  int thirdCalls = 0;
  // Declared before the first subscriber, whose callback refers to it, and filled in later. The
  // initial call with 0 passes the check for 1 by, so nothing is disposed too early.
  Disposable third;
  Disposable first = value.Subscribe([&](const int& v) {
    if (v == 1) third.Dispose();
  });
  third = value.Subscribe([&](const int&) { ++thirdCalls; });
  value = 1;
  EXPECT_EQ(thirdCalls, 1);  // only its own initial value
}

TEST(ReactivePropertyTest, ConvertsToAnObservable) {
  ReactiveProperty<float> value(1.5f);
  Observable<float> stream = value;
  float heard = 0.f;
  Disposable handle = stream.Subscribe([&](const float& v) { heard = v; });
  EXPECT_FLOAT_EQ(heard, 1.5f);
  value = 2.5f;
  EXPECT_FLOAT_EQ(heard, 2.5f);
}

TEST(SubjectTest, NotifiesCurrentSubscribersWithoutReplay) {
  Subject<int> subject;
  // Sent before anyone listens, so it is lost.
  subject.OnNext(1);
  std::vector<int> seen;
  Disposable handle = subject.Subscribe([&](const int& v) { seen.push_back(v); });
  subject.OnNext(2);
  // A repeated value is delivered again, because a subject does not compare events.
  subject.OnNext(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 2}));
}

TEST(SubjectTest, UnitSubjectSignals) {
  Subject<Unit> clicked;
  int calls = 0;
  Disposable handle = clicked.AsObservable().Subscribe([&](const Unit&) { ++calls; });
  clicked.OnNext();
  clicked.OnNext();
  EXPECT_EQ(calls, 2);
}

TEST(CombineLatestTest, EmitsOnceBothSourcesHaveAValue) {
  Subject<int> a;
  Subject<int> b;
  std::vector<int> seen;
  Disposable handle = CombineLatest(a, b, [](int x, int y) {
                        return x * 10 + y;
                      }).Subscribe([&](const int& v) { seen.push_back(v); });
  a.OnNext(1);
  EXPECT_TRUE(seen.empty());
  b.OnNext(2);
  // The latest 2 from b is remembered, so this gives 3 * 10 + 2 = 32 after the earlier 1 * 10 + 2
  // = 12.
  a.OnNext(3);
  EXPECT_EQ(seen, (std::vector<int>{12, 32}));
}

TEST(CombineLatestTest, EmitsAtOnceFromTwoProperties) {
  ReactiveProperty<bool> held(false);
  ReactiveProperty<bool> ready(true);
  std::vector<bool> seen;
  Disposable handle = CombineLatest(held, ready, [](bool h, bool r) {
                        return h && r;
                      }).Subscribe([&](const bool& v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<bool>{false}));
  held = true;
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(CombineLatestTest, DoesNotRemoveRepeats) {
  Subject<int> a;
  ReactiveProperty<int> b(0);
  std::vector<int> seen;
  // The combiner returns 7 whatever it is given, so each 7 heard marks one emission: two from a
  // and one from b. The initial 0 of b emits nothing, as a has no value yet.
  Disposable handle = CombineLatest(a, b, [](int, int) { return 7; }).Subscribe([&](const int& v) {
    seen.push_back(v);
  });
  a.OnNext(1);
  a.OnNext(1);
  b = 5;
  EXPECT_EQ(seen, (std::vector<int>{7, 7, 7}));
}

TEST(CombineLatestTest, DisposingDisposesBothInnerSubscriptions) {
  ReactiveProperty<int> a(1);
  ReactiveProperty<int> b(2);
  int calls = 0;
  Disposable handle = CombineLatest(a, b, [](int x, int y) {
                        return x + y;
                      }).Subscribe([&](const int&) { ++calls; });
  EXPECT_EQ(a.SubscriberCount(), 1u);
  EXPECT_EQ(b.SubscriberCount(), 1u);
  handle.Dispose();
  EXPECT_EQ(a.SubscriberCount(), 0u);
  EXPECT_EQ(b.SubscriberCount(), 0u);
  a = 10;
  // The single call came on subscribing, when both properties already had values.
  EXPECT_EQ(calls, 1);
}

TEST(CombineLatestTest, CombinesAnObservableWithACombinedOne) {
  ReactiveProperty<int> a(1);
  ReactiveProperty<int> b(2);
  ReactiveProperty<int> c(3);
  auto ab = CombineLatest(a, b, [](int x, int y) { return x + y; });
  int last = 0;
  Disposable handle = CombineLatest(ab, c, [](int x, int y) {
                        return x * y;
                      }).Subscribe([&](const int& v) { last = v; });
  // (1 + 2) * 3 = 9; with c at 4 the remembered sum gives 3 * 4 = 12.
  EXPECT_EQ(last, 9);
  c = 4;
  EXPECT_EQ(last, 12);
}

TEST(CombineLatestTest, ObserverMayDisposeItselfDuringEmission) {
  Subject<int> a;
  ReactiveProperty<int> b(0);
  int calls = 0;
  // Declared first because the observer refers to it. Subject a has no value yet, so nothing is
  // emitted before the assignment is complete and the handle inside the callback is the real one.
  Disposable handle;
  handle = CombineLatest(a, b, [](int x, int) { return x; }).Subscribe([&](const int&) {
    ++calls;
    handle.Dispose();
  });
  a.OnNext(1);
  a.OnNext(2);
  EXPECT_EQ(calls, 1);
}

// Drives the clock and the tick as the world does: the frame count advances in the clock phase,
// the tick follows in the input phase.
class FrameStreamTest : public testing::Test {
 protected:
  void SetUp() override {
    _clock.frameCount = 100;
    // Time is given a pointer to this fixture's clock, so TearDown has to detach it before the
    // clock is gone.
    Time::Use(&_clock);
  }
  void TearDown() override { Time::Use(nullptr); }

  // Kept apart from Tick so that a test can subscribe between the two.
  void BeginFrame() { ++_clock.frameCount; }
  void Tick() { FrameStream::Tick(_clock.frameCount); }
  void RunFrame() {
    BeginFrame();
    Tick();
  }

  Clock _clock;
};

TEST_F(FrameStreamTest, DeliversTheFrameNumberEveryTick) {
  std::vector<long long> seen;
  Disposable handle = EveryUpdate().Subscribe([&](const long long& f) { seen.push_back(f); });
  RunFrame();
  RunFrame();
  EXPECT_EQ(seen, (std::vector<long long>{101, 102}));
}

TEST_F(FrameStreamTest, SubscribingGivesNothingUntilTheNextTick) {
  int calls = 0;
  RunFrame();
  Disposable handle = EveryUpdate().Subscribe([&](const long long&) { ++calls; });
  EXPECT_EQ(calls, 0);
  RunFrame();
  EXPECT_EQ(calls, 1);
}

TEST_F(FrameStreamTest, SubscriptionMadeBeforeTheTickOfItsFrameWaitsForTheNextFrame) {
  std::vector<long long> seen;
  BeginFrame();  // frame 101, in a phase before input, such as physics
  Disposable handle = EveryUpdate().Subscribe([&](const long long& f) { seen.push_back(f); });
  // The subscription was made in frame 101, the frame now ticked, so it is skipped.
  Tick();
  EXPECT_TRUE(seen.empty());
  RunFrame();
  EXPECT_EQ(seen, (std::vector<long long>{102}));
}

TEST_F(FrameStreamTest, SubscriptionMadeBeforeTheFirstFrameHearsIt) {
  // With the count at 0 no frame has begun, and the tick of frame 1 already belongs to a later
  // frame than the subscription.
  _clock.frameCount = 0;
  std::vector<long long> seen;
  Disposable handle = EveryUpdate().Subscribe([&](const long long& f) { seen.push_back(f); });
  RunFrame();
  EXPECT_EQ(seen, (std::vector<long long>{1}));
}

TEST_F(FrameStreamTest, SubscriptionMadeDuringATickStartsWithTheNextFrame) {
  std::vector<long long> lateSeen;
  std::optional<Disposable> late;
  Disposable starter = EveryUpdate().Subscribe([&](const long long&) {
    // The starter runs every frame, and the check makes it subscribe only once. That happens
    // during the tick of 101, so the first number heard is 102.
    if (!late) {
      late = EveryUpdate().Subscribe([&](const long long& f) { lateSeen.push_back(f); });
    }
  });
  RunFrame();
  EXPECT_TRUE(lateSeen.empty());
  RunFrame();
  EXPECT_EQ(lateSeen, (std::vector<long long>{102}));
}

TEST_F(FrameStreamTest, SubscribersMayDisposeThemselvesAndOthersDuringATick) {
  int selfCalls = 0;
  int otherCalls = 0;
  Disposable self;
  Disposable other;
  self = EveryUpdate().Subscribe([&](const long long&) {
    ++selfCalls;
    self.Dispose();
    // The other subscriber comes later in the same tick and must be passed over although the tick
    // had already begun.
    other.Dispose();
  });
  other = EveryUpdate().Subscribe([&](const long long&) { ++otherCalls; });
  RunFrame();
  RunFrame();
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(otherCalls, 0);
  // The stream is shared by the whole process, so a subscription left behind would show up in this
  // count.
  EXPECT_EQ(FrameStream::SubscriberCount(), 0u);
}

TEST_F(FrameStreamTest, CompositeKeepsTheSubscriptionForItsOwnersLife) {
  int calls = 0;
  {
    CompositeDisposable owner;
    owner.Add(EveryUpdate().Subscribe([&](const long long&) { ++calls; }));
    // Heard while the owner lives; the end of the block disposes the subscription, and the next
    // frame is not counted.
    RunFrame();
  }
  RunFrame();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
