/*
 * Drives a world frame by frame and checks the order of its hooks and phases, the lifetime of its
 * objects, its clocks and the poses of its transforms. Small components append to a log owned by
 * the test, which is then compared with the exact sequence expected. Adding a component can
 * already write to the log, so many tests clear it after the setup and compare just what follows.
 * Time moves by the step given to Frame(), which keeps the results independent of the machine's
 * speed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/BackAction.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Reactive.h"
#include "engine/Routine.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// Records every hook it receives into a shared log.
class Recorder : public engine::Behaviour<Recorder> {
 public:
  // The log may be null: the template test builds its components without one, and Note() then does
  // nothing.
  explicit Recorder(std::vector<std::string>* log = nullptr, std::string tag = "")
      : log_(log), tag_(std::move(tag)) {}
  int fixedSteps = 0;
  Recorder* partner = nullptr;  // a reference inside a template, remapped on copy

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  // Counted but not logged, so the number of physics steps in a frame does not affect the expected
  // logs.
  void FixedUpdate() override { ++fixedSteps; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // After a copy, partner still points at the template's component; the map gives the matching
  // component in the copy.
  void OnCloned(const engine::CloneMap& map) override { partner = map.Map(partner); }

 private:
  void Note(const char* hook) {
    if (log_) log_->push_back(tag_ + hook);
  }
  std::vector<std::string>* log_;
  std::string tag_;
};

TEST(World, HooksRunInCreationOrderAcrossTheFramePhases) {
  engine::World world;
  std::vector<std::string> log;
  world.CreateGameObject("a").AddComponent<Recorder>(&log, "a.");
  world.CreateGameObject("b").AddComponent<Recorder>(&log, "b.");
  // Awake and OnEnable run within AddComponent(), before any frame. Start waits for the first
  // frame, where both objects start before either one updates.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  log.clear();
  world.Frame(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

// Notes each frame phase it takes part in, once per frame.
class PhaseRecorder : public engine::Behaviour<PhaseRecorder>,
                      public engine::PointerEventDispatcher {
 public:
  explicit PhaseRecorder(std::vector<std::string>* log = nullptr) : log_(log) {}
  void DispatchPointer(const engine::Pointer&) override { Note("pointer"); }
  void Note(const std::string& phase) {
    // Repeats in a row collapse into one entry. A frame of 1/30 s can hold two physics steps of
    // 0.02 s, and two recorders share the log in the test below. Unlike Recorder, this needs a log
    // that is not null.
    if (log_->empty() || log_->back() != phase) log_->push_back(phase);
  }
  engine::GameObject* victim = nullptr;  // destroyed during Update

 protected:
  void Awake() override { StartCoroutine(EveryFrame()); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("physics"); }
  void Update() override {
    Note("update");
    // The exchange empties the pointer before Destroy() runs, so the object is destroyed once and
    // later updates do not touch it.
    if (victim) world().Destroy(*std::exchange(victim, nullptr));
  }

 private:
  engine::Routine EveryFrame() {
    for (;;) {
      // Waiting comes first, so nothing is noted while Awake starts the routine; each note falls
      // in the phase that resumes it.
      co_await engine::NextFrame{};
      Note("routines");
    }
  }
  std::vector<std::string>* log_;
};

class Victim : public engine::Behaviour<Victim> {
 public:
  explicit Victim(std::function<void()> onDestroy = {}) : onDestroy_(std::move(onDestroy)) {}

 protected:
  void OnDestroy() override { onDestroy_(); }

 private:
  std::function<void()> onDestroy_;
};

// The order World.h documents, seen from inside one frame that has work for every phase.
TEST(World, AFrameRunsItsPhasesInTheDocumentedOrder) {
  engine::World world;
  // EveryUpdate() and Tweens::To() below take no world argument, so this world is made the current
  // one before they are called.
  world.MakeCurrent();
  std::vector<std::string> log;
  auto& recorder = world.CreateGameObject("phases").AddComponent<PhaseRecorder>(&log);
  world.SetPointerDispatcher(&recorder);
  engine::Disposable stream =
      engine::EveryUpdate().Subscribe([&](long long) { recorder.Note("stream"); });
  engine::Disposable back = world.backAction().Add([&] {
    recorder.Note("back");
    return true;
  });
  float value = 0;
  engine::Tweens::To<float>([&] { return value; },
                            [&](float v) {
                              value = v;
                              recorder.Note("tweens");
                            },
                            1.0f, 10.0f);
  // This frame uses up the recorder's own Start. After the log is cleared, "start" can come just
  // from the starter added below.
  world.Frame(kFrame);

  log.clear();
  world.QueueBackPress();
  world.CreateGameObject("starter").AddComponent<PhaseRecorder>(&log);  // starts in this frame
  recorder.victim = &world.CreateGameObject("victim");
  // The victim is destroyed during Update, yet "removed" must come last, after the routines and
  // tweens: Destroy() only asks for the removal.
  recorder.victim->AddComponent<Victim>([&] { recorder.Note("removed"); });
  world.Frame(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"physics", "stream", "pointer", "back", "start",
                                           "update", "routines", "tweens", "removed"}));
  EXPECT_EQ(world.Find("victim"), nullptr);
}

TEST(World, LoadingDefersAwakeUntilEveryObjectExists) {
  engine::World world;
  std::vector<std::string> log;
  world.BeginLoading();
  world.CreateGameObject("a").AddComponent<Recorder>(&log, "a.");
  // Stands for work done between creating objects and waking them. Outside loading, Awake would
  // have run in AddComponent() and come before this entry.
  log.push_back("injected");
  world.EndLoading();
  EXPECT_EQ(log, (std::vector<std::string>{"injected", "a.Awake", "a.OnEnable"}));
}

TEST(World, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThem) {
  engine::World world;
  std::vector<std::string> log;
  auto& parent = world.CreateGameObject("parent");
  auto& child = parent.CreateChild("child");
  child.AddComponent<Recorder>(&log, "c.");
  log.clear();
  parent.SetActive(false);
  // activeSelf() is the object's own flag and stays true; activeInHierarchy() also depends on its
  // parents. Awake is not repeated when the parent returns.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  parent.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST(World, AwakeWaitsForAnInactiveObjectToBecomeActive) {
  engine::World world;
  std::vector<std::string> log;
  auto& object = world.CreateGameObject("x");
  // The object must be inactive before the component is added, or Awake would run at once.
  object.SetActive(false);
  object.AddComponent<Recorder>(&log, "x.");
  world.Frame(kFrame);
  EXPECT_TRUE(log.empty());
  object.SetActive(true);
  world.Frame(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"x.Awake", "x.OnEnable", "x.Start", "x.Update"}));
}

TEST(World, DestructionHappensAtTheEndOfTheFrame) {
  engine::World world;
  std::vector<std::string> log;
  auto& object = world.CreateGameObject("doomed");
  object.AddComponent<Recorder>(&log, "d.");
  // The weak reference can be tested after the object is gone, when `object` itself must no longer
  // be used.
  engine::WeakRef<engine::GameObject> ref(&object);
  world.Frame(kFrame);
  log.clear();
  world.Destroy(object);
  // Destroy() leaves the object alive and findable until the frame ends, so it still receives one
  // more Update before OnDisable and OnDestroy.
  EXPECT_TRUE(ref);
  EXPECT_NE(world.Find("doomed"), nullptr);
  world.Frame(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.Find("doomed"), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"d.Update", "d.OnDisable", "d.OnDestroy"}));
}

TEST(World, InstantiateDeepCopiesATemplateAndRemapsInnerReferences) {
  engine::World world;
  auto templ = engine::GameObject::CreateTemplate("car");
  auto& wheel = templ->CreateChild("wheel");
  wheel.transform().SetLocalPosition({1, 0, 2});
  auto& body = templ->AddComponent<Recorder>();
  // The reference runs from the root's component to one on a child, so the copy has to match
  // components across the whole hierarchy.
  body.partner = &wheel.AddComponent<Recorder>();

  auto& copy = world.Instantiate(*templ);
  auto* copiedWheel = copy.FindChild("wheel");
  ASSERT_NE(copiedWheel, nullptr);
  EXPECT_NE(copiedWheel, &wheel);
  EXPECT_EQ(copiedWheel->transform().localPosition(), glm::vec3(1, 0, 2));
  EXPECT_EQ(copy.GetComponent<Recorder>()->partner, copiedWheel->GetComponent<Recorder>());
  // The template stays untouched and outside the world.
  EXPECT_EQ(body.partner, wheel.GetComponent<Recorder>());
  // The single root is the copy; the template does not count as part of the world.
  EXPECT_EQ(world.roots().size(), 1u);
}

TEST(World, PhysicsStepsFollowScaledTimeAtTheFixedStep) {
  engine::World world;
  auto& r = world.CreateGameObject("p").AddComponent<Recorder>();
  world.Frame(kFrame);  // Start happens in this frame, after its physics phase
  r.fixedSteps = 0;
  for (int i = 0; i < 30; ++i) world.Frame(kFrame);
  // One frame is 1.67 steps long, so the remainder has to carry over between frames. Rounding each
  // frame by itself would give 30 or 60 steps instead of 50.
  EXPECT_EQ(r.fixedSteps, 50);  // one second of 0.02 s steps
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 30; ++i) world.Frame(kFrame);
  // With a time scale of zero frames still run, but no physics step is due.
  EXPECT_EQ(r.fixedSteps, 50);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  engine::Time::SetTimeScale(1);
}

TEST(World, ClocksSeparateGameTimeFromRealTime) {
  engine::World world;
  world.Frame(kFrame);
  engine::Time::SetTimeScale(0.5f);
  const double wallBefore = engine::Time::WallClockSeconds();
  world.Frame(kFrame);
  // The first frame ran at full scale and the second at half, so game time is 1 + 0.5 frames, or
  // 0.05 s, while unscaled time is two frames, about 0.067 s.
  EXPECT_NEAR(engine::Time::time(), kFrame * 1.5, 1e-6);
  EXPECT_NEAR(engine::Time::deltaTime(), kFrame * 0.5, 1e-6);
  EXPECT_NEAR(engine::Time::unscaledTime(), kFrame * 2, 1e-6);
  // The wall clock is compared as a difference, so its starting value does not matter. It advances
  // by the full frame step in spite of the time scale.
  EXPECT_NEAR(engine::Time::WallClockSeconds() - wallBefore, kFrame, 1e-6);
  EXPECT_EQ(engine::Time::frameCount(), 2);
}

TEST(Transform, WorldPoseComposesThroughParents) {
  engine::World world;
  auto& parent = world.CreateGameObject("parent");
  auto& child = parent.CreateChild("child");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  child.transform().SetLocalPosition({0, 0, 1});
  const glm::vec3 p = child.transform().position();
  // The parent's turn takes the child's offset (0, 0, 1) to (1, 0, 0), and adding the parent's
  // (10, 0, 0) gives x = 11.
  EXPECT_NEAR(p.x, 11, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  // Forward of a 90 degree yaw is +x in the engine's left-handed world.
  EXPECT_NEAR(child.transform().forward().x, 1, 1e-5);
  // The direction is in world space: the parent's 90 degrees must be cancelled out for the child
  // to face -z.
  child.transform().SetForward({0, 0, -1});
  EXPECT_NEAR(child.transform().forward().z, -1, 1e-5);
  EXPECT_NEAR(child.transform().up().y, 1, 1e-5);
  child.SetParent(nullptr);
  // Leaving the parent keeps the world position. Had the local position been kept, x would be 0.
  EXPECT_NEAR(child.transform().position().x, 11, 1e-5);
}

TEST(Transform, EulerAnglesRoundTrip) {
  const glm::vec3 angles(30, 120, 45);
  // Different angles can describe the same rotation, 120 and -240 degrees for instance, so this
  // also fixes which form ToEuler() returns here.
  const glm::vec3 back = engine::Quaternion::ToEuler(engine::Quaternion::Euler(angles));
  EXPECT_NEAR(back.x, 30, 1e-3);
  EXPECT_NEAR(back.y, 120, 1e-3);
  EXPECT_NEAR(back.z, 45, 1e-3);
}

}  // namespace

namespace {

TEST(World, ObjectsThatNeverStartedAreForgottenWhenDestroyed) {
  engine::World world;
  std::vector<std::string> log;
  // An inactive object's component waits for Awake and Start; destroying it must leave nothing
  // of it in the world's waiting lists.
  auto& sleeper = world.CreateGameObject("sleeper");
  sleeper.SetActive(false);
  sleeper.AddComponent<Recorder>(&log, "s.");
  auto& extra = world.CreateGameObject("host").AddComponent<Recorder>(&log, "e.");
  world.Destroy(sleeper);
  // This destroys a component and not its object: "host" remains as the one root, with no
  // components. The component still gets its Start and Update in the next frame before it is
  // removed.
  world.Destroy(extra);
  world.Frame(kFrame);
  // A second frame would reveal an entry left behind in a waiting list. The sleeper never woke, so
  // it must not log OnDisable or OnDestroy either.
  world.Frame(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"e.Awake", "e.OnEnable", "e.Start", "e.Update",
                                           "e.OnDisable", "e.OnDestroy"}));
  EXPECT_EQ(world.roots().size(), 1u);
  EXPECT_TRUE(world.roots()[0]->components().empty());
}

}  // namespace
