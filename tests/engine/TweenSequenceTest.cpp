/*
 * Builds timelines of tweens, callbacks and pauses and checks values and call order, mostly after
 * steps of a quarter second. The tweens write into plain floats of the fixture and the callbacks
 * append to its log, so a test can compare both at chosen points of the timeline. Building a
 * sequence moves nothing; progress comes from stepping the world or from killing the sequence with
 * completion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {

using engine::Ease;
using engine::Sequence;
using engine::Tween;

class SequenceTest : public testing::Test {
 protected:
  // Both lambdas hold a reference to target, so it must outlive the tween. Without SetEase the
  // tween keeps the default out-quad curve.
  Tween TweenOf(float& target, float end, float seconds) {
    return engine::Tweens::To<float>([&target] { return target; },
                                     [&target](float v) { target = v; }, end, seconds);
  }
  void Step(double seconds = 0.25) { world.Frame(seconds); }

  engine::World world;
  float a = 0, b = 0, c = 0;
  std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendedTweensRunOneAfterAnotherEachWithItsOwnEase) {
  Sequence sequence = engine::Tweens::Sequence()
                          .Append(TweenOf(a, 1, 0.5f))  // out-quad
                          .Append(TweenOf(b, 1, 0.5f).SetEase(Ease::Linear));
  // If this ease bent the timeline, 0.25 s would map to 0.0625 s and a would be about 0.23 instead
  // of 0.75.
  sequence.SetEase(Ease::InQuad);  // the timeline itself stays linear
  EXPECT_FLOAT_EQ(sequence.Duration(), 1);
  Step();
  EXPECT_FLOAT_EQ(a, 0.75f);
  EXPECT_FLOAT_EQ(b, 0);
  Step();
  EXPECT_FLOAT_EQ(a, 1);
  Step();
  EXPECT_FLOAT_EQ(b, 0.5f);
  Step();
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CallbacksIntervalsJoinsAndInsertsKeepTheirPlaces) {
  // On the timeline a runs from 0 to 0.5, b from 0 to 0.25 and c from 0.25 to 0.5; the callbacks
  // sit at 0.5 and 1 with the pause between them. Insert places c without moving the end.
  engine::Tweens::Sequence()
      .Append(TweenOf(a, 1, 0.5f).SetEase(Ease::Linear))
      .Join(TweenOf(b, 2, 0.25f).SetEase(Ease::Linear))
      .AppendCallback([&] { log.push_back("after a"); })
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("after pause"); })
      .Insert(0.25f,
              TweenOf(c, 1, 0.25f).SetEase(Ease::Linear).OnStart([&] { log.push_back("c"); }))
      .OnComplete([&] { log.push_back("done"); });
  Step();
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 2);
  // The step lands exactly on c's start at 0.25 s: its OnStart has run, but no time has passed in
  // it yet.
  EXPECT_FLOAT_EQ(c, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"c"}));
  Step();
  EXPECT_FLOAT_EQ(c, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"c", "after a"}));
  Step();
  EXPECT_EQ(log.size(), 2u);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"c", "after a", "after pause", "done"}));
}

TEST_F(SequenceTest, ABigStepRunsEverythingItPassesInTimelineOrder) {
  engine::Tweens::Sequence()
      .Append(TweenOf(a, 1, 0.1f).OnComplete([&] { log.push_back("a"); }))
      .AppendCallback([&] { log.push_back("call"); })
      .Append(TweenOf(b, 1, 0.1f).OnComplete([&] { log.push_back("b"); }))
      .OnComplete([&] { log.push_back("sequence"); });
  // One step passes the whole 0.2 s timeline, so the order has to come from the positions on it
  // and not from separate frames.
  Step(0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "call", "b", "sequence"}));
  EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(SequenceTest, KillingTheSequenceEndsItsTweensAndCompleteRunsThemAll) {
  Tween first = TweenOf(a, 1, 1);
  Sequence stopped = engine::Tweens::Sequence().Append(first);
  Step();
  stopped.Kill();
  EXPECT_FALSE(first.IsActive());
  const float left = a;
  Step();
  EXPECT_FLOAT_EQ(a, left);

  // Killed with completion before a step has run, so both tweens and the callback between them
  // take effect inside the call.
  engine::Tweens::Sequence()
      .Append(TweenOf(b, 3, 1))
      .AppendCallback([&] { log.push_back("call"); })
      .Append(TweenOf(c, 4, 1))
      .Kill(true);
  EXPECT_FLOAT_EQ(b, 3);
  EXPECT_FLOAT_EQ(c, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"call"}));
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesIsSkippedAndTheRestGoesOn) {
  engine::GameObject& car = world.CreateGameObject("car");
  bool done = false;
  engine::Tweens::Sequence()
      .Append(TweenOf(a, 1, 1).SetTarget(car).OnUpdate([&] { log.push_back("car"); }))
      .Append(TweenOf(b, 1, 0.25f))
      .OnComplete([&] { done = true; });
  world.Destroy(car);
  Step();  // the car goes at the end of this frame
  // Six steps make 1.5 s, past the full 1.25 s timeline, so the end is reached even if the skipped
  // tween keeps its time.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(log.size(), 1u);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_TRUE(done);
}

TEST_F(SequenceTest, AStartedSequenceOrATweenAlreadyPlacedCannotBePlacedAgain) {
  std::vector<std::string> errors;
  engine::Debug::SetSink([&](engine::LogLevel, const std::string& m) { errors.push_back(m); });
  Tween shared = TweenOf(a, 1, 1);
  Sequence first = engine::Tweens::Sequence().Append(shared);
  engine::Tweens::Sequence().Append(shared);
  Step();
  // The step has started this sequence, so the append is refused. With the second placing of
  // shared that makes two errors, and the duration stays 1.
  first.Append(TweenOf(b, 1, 1));
  engine::Debug::SetSink({});
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_FLOAT_EQ(first.Duration(), 1);
}

}  // namespace
