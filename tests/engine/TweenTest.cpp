/*
 * Steps a world by known amounts and compares tweened values with numbers worked out from the
 * easing curves, along with callback order and the ways a tween can end. A tween reads its start
 * through a getter when it begins and writes through a setter during the world's tween phase,
 * which comes after the Update hooks. The curves are checked by themselves first, and later
 * expectations reuse their figures, such as 0.4375 and 0.75 for out-quad at a quarter and at half.
 * Time scale and debug sink are set through static calls and put back by the tests that change
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenShortcuts.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::Tweens::To;

// A world and one float to tween, stepped in quarter seconds unless told otherwise.
class TweenTest : public testing::Test {
 protected:
  // The getter reads the live member, so a test may change value before the tween starts and the
  // tween sets out from there.
  Tween TweenValue(float end, float seconds) {
    return To<float>([this] { return value; }, [this](float v) { value = v; }, end, seconds);
  }
  void Step(double seconds = 0.25) { world.Frame(seconds); }

  engine::World world;
  float value = 0;
};

TEST(Ease, EveryCurveRunsFromZeroToOneAndTheCommonOnesHitTheirMidpoints) {
  // InOutElastic serves as the upper bound, so a curve numbered after it would go unchecked.
  for (int e = 0; e <= static_cast<int>(Ease::InOutElastic); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(engine::ApplyEase(ease, 0), 0, 1e-5) << e;
    EXPECT_NEAR(engine::ApplyEase(ease, 1), 1, 1e-5) << e;
  }
  // Worked examples: out-quad at 0.25 is 1 - 0.75 x 0.75 = 0.4375, in-out-quad at 0.25 is 2 x
  // 0.0625 = 0.125, and in-sine at one third is 1 - cos 30 degrees = 0.1339746.
  const struct {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},         {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InSine, 1 / 3.0f, 0.1339746f}, {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.5f, 0.5f},        {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(engine::ApplyEase(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
  }
  // The back curves leave the range from 0 to 1 on the way, so code that uses an eased value can't
  // assume it is bounded.
  EXPECT_GT(engine::ApplyEase(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(engine::ApplyEase(Ease::InBack, 0.2f), 0.0f);
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndValueIsExact) {
  value = 2;
  TweenValue(6, 1);
  Step();
  EXPECT_FLOAT_EQ(value, 2 + 4 * 0.4375f);
  Step();
  EXPECT_FLOAT_EQ(value, 2 + 4 * 0.75f);
  // 0.5 + 0.3 + 0.3 = 1.1 s overshoots the 1 s duration; the value must stop at 6 and not run past
  // it.
  Step(0.3);
  Step(0.3);
  EXPECT_FLOAT_EQ(value, 6);
}

TEST_F(TweenTest, OneStepRunsStartValueUpdateThenCompletionAndTheTweenDiesAfter) {
  std::vector<std::string> log;
  // The setter logs and leaves value at 0, so the two steps give 2 and 4: half of the way, then
  // the whole.
  Tween tween = To<float>(
      [&] { return value; },
      [&](float v) { log.push_back("set " + std::to_string(static_cast<int>(v))); }, 4, 0.5f);
  // OnComplete captures the handle by reference, so tween must outlive the steps. The callback
  // still finds it active; the handle turns inactive afterwards.
  tween.SetEase(Ease::Linear)
      .OnStart([&] { log.push_back("start"); })
      .OnUpdate([&] { log.push_back("update"); })
      .OnComplete(
          [&] { log.push_back(tween.IsActive() ? "complete while active" : "complete dead"); });
  Step();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"start", "set 2", "update", "set 4", "update",
                                           "complete while active"}));
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  // A finished tween is not run again, so the log stays at six entries.
  Step();
  EXPECT_EQ(log.size(), 6u);
}

// Makes a tween from its Update, once, as game code does.
class TweenStarter : public engine::Behaviour<TweenStarter> {
 public:
  float value = 0;
  Tween started;

 protected:
  void Update() override {
    // A filled handle marks that the tween was made; without this check each Update would start
    // another one.
    if (started.core()) return;
    started = To<float>([this] { return value; }, [this](float v) { value = v; }, 1, 1)
                  .SetEase(Ease::Linear);
  }
};

TEST_F(TweenTest, ATweenMadeInUpdateMovesInThatFramesTweenPhase) {
  auto& starter = world.CreateGameObject("starter").AddComponent<TweenStarter>();
  Step();  // Start and Update run, then the tween phase
  EXPECT_FLOAT_EQ(starter.value, 0.25f);
}

TEST_F(TweenTest, ATweenMadeInATweenCallbackWaitsForTheNextFrame) {
  float second = 0;
  // The inner tween is created while the tween phase is running and is not advanced in it. The
  // next step covers 0.25 s of its 0.5 s and gives one half.
  TweenValue(1, 0.25f).OnComplete([&] {
    To<float>([&] { return second; }, [&](float v) { second = v; }, 1, 0.5f).SetEase(Ease::Linear);
  });
  Step();
  EXPECT_FLOAT_EQ(second, 0);
  Step();
  EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotIndependentOnes) {
  float unscaled = 0;
  bool started = false;
  TweenValue(1, 1).SetEase(Ease::Linear).OnStart([&] { started = true; });
  // SetUpdate(true) makes this tween follow unscaled time, so the two frozen steps still move it
  // by 0.25 each.
  To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  engine::Time::SetTimeScale(0);
  Step();
  Step();
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FALSE(started);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  engine::Time::SetTimeScale(1);
  // The frozen steps left no elapsed time behind, so the first scaled step counts from zero and
  // gives 0.25.
  Step();
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, ADelayPostponesTheStartAndTheStartValueIsReadWhenItEnds) {
  bool started = false;
  TweenValue(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started = true; });
  Step();
  value = 6;  // changed during the delay: the tween starts from here
  // The delay ends exactly here: the start value 6 is read, but no tween time has passed yet.
  Step();
  EXPECT_TRUE(started);
  EXPECT_FLOAT_EQ(value, 6);
  Step();
  // 6 + (10 - 6) x 0.25 = 7; a start value read at creation would give 2.5.
  EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  int completions = 0;
  Tween stopped = TweenValue(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Step();
  // Without completion, value keeps the 0.25 it had reached and OnComplete is skipped.
  stopped.Kill();
  Step();
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(stopped.IsActive());

  Tween finished = TweenValue(8, 1).OnComplete([&] { ++completions; });
  // No step has run since the tween was made, so the jump to 8 and the callback both happen inside
  // this call.
  finished.Kill(true);
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_EQ(completions, 1);
  // This call and the next meet a tween that has already ended and must not complete it a second
  // time.
  finished.Kill(true);
  finished.Complete();
  EXPECT_EQ(completions, 1);
  Tween().SetEase(Ease::Linear).Kill(true);  // an empty handle is harmless
}

TEST_F(TweenTest, AFailingCallbackEndsItsOwnTweenOnly) {
  std::vector<std::string> errors;
  engine::Debug::SetSink([&](engine::LogLevel, const std::string& m) { errors.push_back(m); });
  float other = 0;
  Tween failing = TweenValue(1, 1).OnUpdate([] { throw std::runtime_error("no coin"); });
  To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetEase(Ease::Linear);
  // The exception stops at the failing tween: it is reported through the sink, and the tween made
  // after it still gets its quarter.
  Step();
  engine::Debug::SetSink({});
  EXPECT_FALSE(failing.IsActive());
  EXPECT_FLOAT_EQ(other, 0.25f);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no coin"), std::string::npos);
}

TEST_F(TweenTest, PausedTweensHoldUntilPlayed) {
  Tween tween = TweenValue(1, 1).SetEase(Ease::Linear);
  tween.Pause();
  Step();
  EXPECT_FLOAT_EQ(value, 0);
  // A paused tween still counts as active, so waiting for IsActive to turn false would not end
  // while it is held; IsPlaying tells the two states apart.
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  Step();
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsWithoutAnotherCall) {
  engine::GameObject& object = world.CreateGameObject("coin");
  int calls = 0;
  Tween tween =
      engine::DOScale(object.transform(), 2.0f, 1).OnUpdate([&] { ++calls; }).OnComplete([&] {
        ++calls;
      });
  Step();
  EXPECT_EQ(calls, 1);
  // The object lasts until the end of the next frame, so that frame's tween phase calls OnUpdate
  // once more. Five steps make 1.25 s, so a surviving tween would have completed and raised the
  // count further.
  world.Destroy(object);
  Step();  // the object is removed at the end of this frame
  Step();
  Step();
  Step();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
  engine::GameObject& wheel = world.CreateGameObject("wheel");
  engine::GameObject& other = world.CreateGameObject("other");
  // The shortcuts tie a tween to the object that owns the transform, which is what lets Kill and
  // IsTweening find it by object.
  Tween turn = engine::DOLocalRotate(wheel.transform(), {0, 25, 0}, 1);
  Tween grow = engine::DOScale(other.transform(), 3.0f, 1);
  EXPECT_TRUE(engine::Tweens::IsTweening(wheel));
  engine::Tweens::Kill(wheel);
  EXPECT_FALSE(turn.IsActive());
  EXPECT_TRUE(grow.IsActive());
  EXPECT_FALSE(engine::Tweens::IsTweening(wheel));
}

TEST_F(TweenTest, TransformTweensReachTheirEnds) {
  engine::GameObject& car = world.CreateGameObject("car");
  engine::GameObject& parent = world.CreateGameObject("parent");
  car.SetParent(&parent);
  parent.transform().SetLocalPosition({10, 0, 0});
  // DOMove works on the world position: with the parent at x = 10, the local x has to end at -9.
  engine::DOMove(car.transform(), {1, 2, 3}, 0.5f);
  engine::DOScale(car.transform(), glm::vec3(0.5f, 1, 2), 0.5f);
  engine::DOLocalRotate(car.transform(), {0, 90, 0}, 0.5f);
  Step();
  Step();
  const glm::vec3 position = car.transform().position();
  EXPECT_NEAR(position.x, 1, 1e-4);
  EXPECT_NEAR(position.z, 3, 1e-4);
  EXPECT_EQ(car.transform().localScale(), glm::vec3(0.5f, 1, 2));
  const glm::quat expected = engine::Quaternion::Euler(0, 90, 0);
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  EXPECT_NEAR(std::abs(glm::dot(car.transform().localRotation(), expected)), 1, 1e-5);
}

TEST_F(TweenTest, TweensOfEveryValueKindInterpolate) {
  glm::vec4 colour{1, 1, 1, 1};
  glm::vec2 point{0, 0};
  To<glm::vec4>([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, {1, 0, 0, 0}, 1)
      .SetEase(Ease::Linear);
  To<glm::vec2>([&] { return point; }, [&](glm::vec2 v) { point = v; }, {4, -8}, 1)
      .SetEase(Ease::Linear);
  // After a linear quarter, green and alpha have gone from 1 to 0.75, and the way from (0, 0) to
  // (4, -8) has reached (1, -2).
  Step();
  EXPECT_FLOAT_EQ(colour.g, 0.75f);
  EXPECT_FLOAT_EQ(colour.a, 0.75f);
  EXPECT_EQ(point, glm::vec2(1, -2));
}

// Scale at a time of a punch: out-quad from the previous offset to the next within a segment.
TEST_F(TweenTest, PunchFollowsItsSegmentsAndEndsAtTheStart) {
  engine::GameObject& icon = world.CreateGameObject("icon");
  // n = 4 segments of 0.1, 0.2, 0.3 and 0.4 s; offsets 1, -(0.75 x 0.5), 0.5, 0.
  engine::DOPunchScale(icon.transform(), {1, 0, 0}, 1, 4, 0.5f);
  const struct {
    // Time since the previous row, not since the start: the rows lie at 0.05, 0.1, 0.2, 0.3, 0.6,
    // 0.8 and 1 s.
    double step;
    float expectedX;
  } steps[] = {
      {0.05, 1 + 0.75f},                 // half of segment 0: 0 -> 1
      {0.05, 2},                         // its end: the full punch
      {0.1, 1 + 1 + (-1.375f) * 0.75f},  // half of segment 1: 1 -> -0.375
      {0.1, 1 - 0.375f},
      {0.3, 1 + 0.5f},
      {0.2, 1 + 0.5f * 0.25f},  // half of the last segment: 0.5 -> 0
      {0.2, 1},
  };
  for (const auto& s : steps) {
    Step(s.step);
    EXPECT_NEAR(icon.transform().localScale().x, s.expectedX, 1e-4) << world.clock().time;
    // The punch has no y part, so this axis must hold its scale throughout.
    EXPECT_FLOAT_EQ(icon.transform().localScale().y, 1);
  }
}

TEST_F(TweenTest, AShortPunchWithLowVibratoIsOneKickAndBack) {
  engine::GameObject& icon = world.CreateGameObject("coinImage");
  bool done = false;
  // n = max(2, floor(0.1)) = 2: out to the punch in 1/30 s, back in 2/30 s.
  engine::DOPunchScale(icon.transform(), {0.5f, 0.5f, 0}, 0.1f, 1, 0).OnComplete([&] {
    done = true;
  });
  // Half of the 1/30 s outward segment, where out-quad gives 0.75 of the 0.5 kick.
  Step(1.0 / 60);
  EXPECT_NEAR(icon.transform().localScale().x, 1 + 0.5f * 0.75f, 1e-4);
  Step(1.0 / 60);
  EXPECT_NEAR(icon.transform().localScale().x, 1.5f, 1e-4);
  EXPECT_FLOAT_EQ(icon.transform().localScale().z, 1);
  // Half of the 2/30 s way back: 1.5 - 0.375 = 1.125.
  Step(1.0 / 30);
  EXPECT_NEAR(icon.transform().localScale().x, 1.5f - 0.5f * 0.75f, 1e-4);
  Step(1.0 / 30);
  EXPECT_EQ(icon.transform().localScale(), glm::vec3(1));
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, VirtualFloatAndDelayedCall) {
  float volume = -1;
  int calls = 0;
  engine::DOVirtual::Float(1, 0, 0.5f, [&](float v) { volume = v; }).SetEase(Ease::Linear);
  engine::DOVirtual::DelayedCall(0.5f, [&] { ++calls; });
  // Adds 10 instead of 1, so the total tells which call fired: 10 after the frozen steps, 11 once
  // the scaled one has run too.
  Tween realTime = engine::DOVirtual::DelayedCall(
      0.5f, [&] { calls += 10; }, true);
  engine::Time::SetTimeScale(0);
  Step();
  Step();
  EXPECT_EQ(calls, 10);
  // Still -1, so the frozen tween has not even written its starting value of 1.
  EXPECT_FLOAT_EQ(volume, -1);
  engine::Time::SetTimeScale(1);
  Step();
  EXPECT_FLOAT_EQ(volume, 0.5f);
  EXPECT_EQ(calls, 10);
  Step();
  EXPECT_FLOAT_EQ(volume, 0);
  EXPECT_EQ(calls, 11);
  EXPECT_FALSE(realTime.IsActive());
}

}  // namespace
