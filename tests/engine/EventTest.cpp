/*
 * Checks how Event delivers calls while its list of handlers changes, above all in the middle of
 * an invocation. The tests subscribe lambdas that write into local variables, fire the event and
 * compare what was recorded. Subscribe, Add and a sink's Connect each return a Disposable, and a
 * handler stays connected until that handle is disposed or destroyed, which is why the tests keep
 * the handles in variables.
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
  std::optional<Disposable> late;
  Disposable adder = event.Subscribe([&] {
    // The check on `late` limits this to one extra handler; without it the second Invoke would
    // subscribe again. The first Invoke adds the handler but leaves lateCalls at 0, the second
    // raises it to 1.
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
  // Declared before `first`, whose lambda captures it by reference, and filled in afterwards. It
  // has to be subscribed second, so that it is still waiting its turn when `first` disposes it.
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
  // Captured by value, so this string lives inside the stored handler. Reading it after Dispose
  // requires the handler object to stay alive until its own call returns.
  std::string capture = "still alive after disposal";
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
    // Fires the event from inside its own handler: depth 0 calls 1, 1 calls 2, and 2 stops the
    // recursion.
    if (depth < 2) event.Invoke(depth + 1);
  });
  event.Invoke(0);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

// The handle refers to its list weakly: disposing it after the event is gone touches no freed
// memory (the sanitizer build would stop here) and still empties the handle.
TEST(EventTest, HandleOutlivingTheEventDisposesHarmlessly) {
  Disposable handle;
  {
    Event<> event;
    handle = event.Subscribe([] {});
  }
  EXPECT_FALSE(handle.IsEmpty());
  handle.Dispose();
  EXPECT_TRUE(handle.IsEmpty());
}

TEST(EventTest, HandlerMayDestroyTheEventsOwner) {
  struct Owner {
    Event<> changed;
  };
  auto owner = std::make_unique<Owner>();
  int calls = 0;
  // Destroys the event while its Invoke is still running. The second handler must still be called,
  // so the running invocation cannot depend on the Event object staying alive.
  Disposable first = owner->changed.Subscribe([&] { owner.reset(); });
  Disposable second = owner->changed.Subscribe([&] { ++calls; });
  owner->changed.Invoke();
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(calls, 1);
}

// Asks whether Invoke with a float compiles, so a type without that method gives false instead of
// a build error.
template <class E>
concept CanFire = requires(E e) {
  e.Invoke(1.0f);
};

// The owner keeps the event and hands out its sink; a subscriber can only connect through it.
TEST(EventTest, TheOwnerFiresWhatItsSinkConnects) {
  class Car {
   public:
    Sink<float> Accelerated() { return accelerated_.sink(); }
    void Accelerate(float amount) { accelerated_.Invoke(amount); }

   private:
    Event<float> accelerated_;
  };
  static_assert(CanFire<Event<float>> && !CanFire<Sink<float>>, "a sink cannot fire");
  Car car;
  std::vector<float> heard;
  {
    Disposable connection =
        car.Accelerated().Connect([&](float amount) { heard.push_back(amount); });
    EXPECT_EQ(car.Accelerated().HandlerCount(), 1u);
    car.Accelerate(0.5f);
  }
  car.Accelerate(0.25f);  // the connection went out of scope
  EXPECT_EQ(heard, (std::vector<float>{0.5f}));
  EXPECT_EQ(car.Accelerated().HandlerCount(), 0u);
}

// A component cloned from a template owns an event of its own, with nobody listening yet.
TEST(EventTest, ACopyStartsWithoutTheOriginalsHandlers) {
  Event<> original;
  int calls = 0;
  Disposable handle = original.Subscribe([&] { ++calls; });
  Event<> copy(original);
  copy.Invoke();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(copy.HandlerCount(), 0u);
  // Firing the original last shows that copying did not take its handler away either.
  original.Invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
