/*
 * Checks how coroutines started on a component advance while a world is stepped by hand, one fixed
 * frame at a time. The routines and the component's per-frame hook append to one shared log, so an
 * expected log shows both what ran and where it fell within the frame. The fixture uses up the
 * first frame and empties the log before a test body starts. Time scale and debug sink are set
 * through static calls, so the tests that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ContentError.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

// Fifteen of these frames make 0.5 s and thirty make 1 s; the frame counts in the tests depend on
// it.
constexpr double kFrame = 1.0 / 30;

class Host : public engine::Behaviour<Host> {
 public:
  std::vector<std::string> log;
  // Set by the test from what StartCoroutine returns, so it is still empty while the routine runs
  // to its first wait.
  engine::RoutineHandle self;

  engine::Routine Steps() {
    log.push_back("begin");
    co_await engine::NextFrame{};
    log.push_back("second frame");
    co_await engine::NextFrame{};
    log.push_back("third frame");
  }
  engine::Routine Seconds(float s) {
    co_await engine::WaitForSeconds{s};
    log.push_back("seconds");
  }
  engine::Routine RealSeconds(float s) {
    co_await engine::WaitForSecondsRealtime{s};
    log.push_back("real seconds");
  }
  engine::Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await engine::NextFrame{};
    }
  }
  engine::Routine StopsItself() {
    co_await engine::NextFrame{};  // the handle exists once the start has returned
    log.push_back("before stop");
    // Stopping does not unwind the running body: it goes on to the next co_await and is not
    // resumed from there.
    StopCoroutine(self);
    co_await engine::NextFrame{};
    log.push_back("after stop");
  }
  engine::Routine Throws() {
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
  }
  engine::Routine Child() {
    log.push_back("child");
    co_await engine::NextFrame{};
    log.push_back("child done");
  }
  engine::Routine Parent() {
    // The child starts inside this expression, so its first entry is logged before a frame has
    // passed.
    co_await Child();
    log.push_back("parent resumed");
  }
  // The reference is kept across suspensions, so the caller's bool must outlive the wait; a copy
  // would miss a later change.
  engine::Routine Until(const bool& flag) {
    co_await engine::WaitUntil{[&flag] { return flag; }};
    log.push_back("condition");
  }
  engine::Routine Physics() {
    co_await engine::WaitForFixedUpdate{};
    log.push_back("physics");
  }

 protected:
  void Update() override { log.push_back("update"); }
};

struct RoutineTest : testing::Test {
  engine::World world;
  // Members initialise in declaration order, so world must stay above object, and object above
  // host.
  engine::GameObject& object = world.CreateGameObject("host");
  Host& host = object.AddComponent<Host>();

  void SetUp() override {
    // Gets the component's first frame over with; the clear then drops the update entry it logged.
    world.Frame(kFrame);
    host.log.clear();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndNextFrameResumesAfterUpdate) {
  host.StartCoroutine(host.Steps());
  EXPECT_EQ(host.log, (std::vector<std::string>{"begin"}));
  Frames(2);
  EXPECT_EQ(host.log,
            (std::vector<std::string>{"begin", "update", "second frame", "update", "third frame"}));
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
  host.StartCoroutine(host.Seconds(0.5f));
  host.StartCoroutine(host.RealSeconds(0.5f));
  engine::Time::SetTimeScale(0);
  // Thirty frames are 1 s of real time, enough for the 0.5 s real wait, while scaled time gains
  // nothing.
  Frames(30);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "seconds"), 0);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "real seconds"), 1);
  engine::Time::SetTimeScale(1);
  Frames(14);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "seconds"), 0);
  Frames(1);  // 15 frames of 1/30 s reach 0.5 s
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "seconds"), 1);
}

TEST_F(RoutineTest, StoppingByHandleAndStoppingAnEmptyHandleAreSafe) {
  auto handle = host.StartCoroutine(host.Forever());
  Frames(2);
  host.StopCoroutine(handle);
  EXPECT_FALSE(handle.IsRunning());
  host.StopCoroutine(handle);
  host.StopCoroutine(engine::RoutineHandle{});
  Frames(2);
  // One tick comes from the start itself and two from the frames before the stop; the two later
  // frames add none.
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "tick"), 3);
}

TEST_F(RoutineTest, ARoutineStoppingItselfEndsAtItsNextWait) {
  host.self = host.StartCoroutine(host.StopsItself());
  // The first frame reaches the stop; the second would log the last entry if the routine were
  // still resumed.
  Frames(2);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "before stop"), 1);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "after stop"), 0);
  EXPECT_FALSE(host.self.IsRunning());
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsRoutinesButDisablingDoesNot) {
  auto kept = host.StartCoroutine(host.Forever());
  host.SetEnabled(false);
  Frames(1);
  EXPECT_TRUE(kept.IsRunning());
  // Takes effect at once, with no frame in between, unlike Destroy below, which needs a frame to
  // end.
  object.SetActive(false);
  EXPECT_FALSE(kept.IsRunning());
  object.SetActive(true);
  host.SetEnabled(true);
  auto doomed = host.StartCoroutine(host.Forever());
  world.Destroy(object);
  Frames(1);
  EXPECT_FALSE(doomed.IsRunning());
  // The first routine was stopped by the deactivation and the second went with its object, so
  // nothing may remain registered.
  EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AnExceptionIsReportedWithTheOwnerAndEndsOnlyThatRoutine) {
  std::vector<std::string> errors;
  // The sink holds a reference to errors, so it has to be removed before that vector goes out of
  // scope.
  engine::Debug::SetSink([&](engine::LogLevel, const std::string& m) { errors.push_back(m); });
  auto failing = host.StartCoroutine(host.Throws());
  auto healthy = host.StartCoroutine(host.Forever());
  // The throw comes in the first frame; the second shows that the other routine goes on and that
  // the error is not reported again.
  Frames(2);
  engine::Debug::SetSink(nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("host"), std::string::npos);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(healthy.IsRunning());
}

TEST_F(RoutineTest, AwaitingANestedRoutineWaitsForItsEnd) {
  auto parent = host.StartCoroutine(host.Parent());
  Frames(1);
  EXPECT_EQ(host.log,
            (std::vector<std::string>{"child", "update", "child done", "parent resumed"}));
  EXPECT_FALSE(parent.IsRunning());
}

TEST_F(RoutineTest, ConditionAndPhysicsWaits) {
  bool flag = false;
  host.StartCoroutine(host.Until(flag));
  host.StartCoroutine(host.Physics());
  // A frame of 1/30 s is longer than a physics step of 0.02 s, so a single frame is enough for the
  // physics wait.
  Frames(1);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "condition"), 0);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "physics"), 1);
  flag = true;
  Frames(1);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "condition"), 1);
}

TEST_F(RoutineTest, AnInactiveOwnerStartsNothing) {
  object.SetActive(false);
  engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
  auto handle = host.StartCoroutine(host.Forever());
  engine::Debug::SetSink(nullptr);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(host.log.empty());
}

}  // namespace

namespace {

class ReadsBrokenContent : public engine::Behaviour<ReadsBrokenContent> {
 public:
  engine::Routine LoadLater() {
    co_await engine::NextFrame{};
    throw engine::ContentError("content/tracks/strip.json", "finish", "missing");
  }

 protected:
  void Start() override { StartCoroutine(LoadLater()); }
};

// Other failures are reported and survived; broken content must reach the top, where the game
// stops with its message instead of playing on with half a scene.
TEST(BrokenContent, EscapesRoutinesAndHooksToTheFrameLoop) {
  engine::World world;
  world.CreateGameObject("loader").AddComponent<ReadsBrokenContent>();
  // Start launches the routine in this frame, and its NextFrame is not resumed until the following
  // one, so the throw belongs to the second call.
  world.Frame(kFrame);
  EXPECT_THROW(world.Frame(kFrame), engine::ContentError);
}

}  // namespace

namespace {

// Watch keeps its counter alive through a local pointer and the copies inside its condition; the
// weak pointer outside shows when the last of them is gone.
class WaitsOnSharedState : public engine::Behaviour<WaitsOnSharedState> {
 public:
  std::weak_ptr<int> watched;
  engine::Routine Watch() {
    auto flag = std::make_shared<int>(0);
    watched = flag;
    // Nothing changes the 0, so the condition keeps holding and the wait lasts until the routine
    // is ended from outside.
    auto unset = [flag] { return *flag == 0; };
    co_await engine::WaitWhile{unset};
  }
};

TEST(RoutineConditions, ACapturedObjectIsReleasedOnceWhenTheOwnerGoes) {
  auto world = std::make_unique<engine::World>();
  auto& object = world->CreateGameObject("watcher");
  auto& watcher = object.AddComponent<WaitsOnSharedState>();
  watcher.StartCoroutine(watcher.Watch());
  world->Frame(kFrame);
  EXPECT_FALSE(watcher.watched.expired());
  // Copied out because the component is destroyed together with its own weak pointer.
  const std::weak_ptr<int> watched = watcher.watched;
  world->Destroy(object);
  world->Frame(kFrame);
  world.reset();
  EXPECT_TRUE(watched.expired());
}

}  // namespace
