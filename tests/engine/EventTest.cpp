/*
 * Checks the rules for changing an event's handlers while it is being invoked. Subscribing returns
 * a Disposable that removes the handler, and handlers run in subscription order. Additions take
 * effect from the next invocation and removals at once. Handlers and handles may both outlive the
 * event itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {
namespace {

TEST(EventTest, InvokeCallsEveryHandlerInSubscriptionOrder) {
  Event<int, const std::string&> event;
  std::vector<std::string> calls;
  Disposable a = event.Subscribe(
      [&](int n, const std::string& s) { calls.push_back("a" + s + std::to_string(n)); });
  // Add subscribes just as Subscribe does, and the two share one order.
  Disposable b =
      event.Add([&](int n, const std::string& s) { calls.push_back("b" + s + std::to_string(n)); });
  event.Invoke(7, "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"ax7", "bx7"}));
  EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST(EventTest, InvokeWithoutHandlersDoesNothing) {
  Event<> event;
  event.Invoke();
  EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(EventTest, DisposedHandleUnsubscribes) {
  Event<> event;
  int calls = 0;
  Disposable handle = event.Subscribe([&] { ++calls; });
  event.Invoke();
  handle.Dispose();
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(EventTest, HandlerAddedDuringInvocationRunsFromTheNextOne) {
  Event<> event;
  int lateCalls = 0;
  // Starts empty so that only the first call subscribes; otherwise every Invoke would add another
  // handler.
  std::optional<Disposable> late;
  Disposable adder = event.Subscribe([&] {
    if (!late) late = event.Subscribe([&] { ++lateCalls; });
  });
  event.Invoke();
  EXPECT_EQ(lateCalls, 0);
  event.Invoke();
  EXPECT_EQ(lateCalls, 1);
}

TEST(EventTest, HandlerRemovedDuringInvocationIsNotCalledLaterInIt) {
  Event<> event;
  int secondCalls = 0;
  // Declared before the first handler so that the handler can capture it, and filled in
  // afterwards.
  Disposable second;
  Disposable first = event.Subscribe([&] { second.Dispose(); });
  second = event.Subscribe([&] { ++secondCalls; });
  event.Invoke();
  EXPECT_EQ(secondCalls, 0);
}

TEST(EventTest, HandlerMayRemoveItselfAndKeepRunning) {
  Event<> event;
  Disposable self;
  int calls = 0;
  std::string capture = "still alive after disposal";
  // The string is captured by value and so lives inside the handler. Reading it after
  // self.Dispose() shows that a running handler is kept alive until it returns.
  self = event.Subscribe([&, capture] {
    self.Dispose();
    ++calls;
    EXPECT_EQ(capture, "still alive after disposal");
  });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(EventTest, NestedInvocationSeesTheSameRules) {
  Event<int> event;
  std::vector<int> seen;
  Disposable recurse = event.Subscribe([&](int depth) {
    seen.push_back(depth);
    // Each call invokes the event again from within, giving depths 0, 1 and 2 before the condition
    // stops it.
    if (depth < 2) event.Invoke(depth + 1);
  });
  event.Invoke(0);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(EventTest, HandleOutlivingTheEventIsHarmless) {
  Disposable handle;
  {
    Event<> event;
    handle = event.Subscribe([] {});
  }
  handle.Dispose();
}

TEST(EventTest, HandlerMayDestroyTheEventsOwner) {
  struct Owner {
    Event<> changed;
  };
  auto owner = std::make_unique<Owner>();
  int calls = 0;
  // Destroys the event in the middle of its own Invoke. The second handler still runs, so the
  // invocation cannot depend on the Event object once handlers have started.
  Disposable first = owner->changed.Subscribe([&] { owner.reset(); });
  Disposable second = owner->changed.Subscribe([&] { ++calls; });
  owner->changed.Invoke();
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(calls, 1);
}

TEST(EventTest, WorksAsAPlainFieldTheOwnerFires) {
  struct Car {
    // The event is a plain public member: listeners subscribe to it directly, and the owner fires
    // it from its own method.
    Event<float> onAccelerate;
    void Accelerate(float amount) { onAccelerate.Invoke(amount); }
  };
  Car car;
  float heard = 0.f;
  Disposable handle = car.onAccelerate.Subscribe([&](float amount) { heard = amount; });
  car.Accelerate(0.5f);
  EXPECT_FLOAT_EQ(heard, 0.5f);
}

}  // namespace
}  // namespace engine
