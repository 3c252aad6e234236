#include <gtest/gtest.h>

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// Records on which frame each of its waits ended.
class Waiter : public engine::Behaviour<Waiter> {
 public:
  std::vector<long long> endedAt;

  engine::Routine Wait(float seconds, bool realTime, int times) {
    for (int i = 0; i < times; ++i) {
      if (realTime) {
        co_await engine::WaitForSecondsRealtime{seconds};
      } else {
        co_await engine::WaitForSeconds{seconds};
      }
      endedAt.push_back(engine::Time::frameCount());
    }
  }
};

struct GameTimeTest : testing::Test {
  engine::World world;
  Waiter& waiter = world.CreateGameObject("waiter").AddComponent<Waiter>();

  void Frames(long long n) {
    for (long long i = 0; i < n; ++i) world.Frame(kFrame);
  }
  // Runs frames until the waiter has seen `count` waits end, or gives up well past them.
  void FramesUntilEnded(size_t count, long long limit) {
    for (long long i = 0; i < limit && waiter.endedAt.size() < count; ++i) world.Frame(kFrame);
  }
};

// A wait of a whole number of frames takes exactly that many, whatever game time it starts at:
// a sum of 1/30 s steps lands a hair below or above the exact moment depending on the frame.
TEST_F(GameTimeTest, AWaitOfWholeFramesTakesExactlyThatManyFromAnyStart) {
  struct Case {
    float seconds;
    long long frames;
  };
  for (const bool realTime : {false, true}) {
    for (const Case c :
         {Case{0.1f, 3}, Case{0.5f, 15}, Case{1, 30}, Case{2, 60}, Case{3.5f, 105}}) {
      for (int start = 0; start < 400; start += 7) {
        waiter.endedAt.clear();
        const long long startFrame = engine::Time::frameCount();
        waiter.StartCoroutine(waiter.Wait(c.seconds, realTime, 1));
        FramesUntilEnded(1, c.frames + 5);
        ASSERT_EQ(waiter.endedAt.size(), 1u);
        EXPECT_EQ(waiter.endedAt[0] - startFrame, c.frames)
            << c.seconds << " s started at frame " << startFrame << (realTime ? " (real)" : "");
        Frames(start % 5);  // start the next case at another point of the sum
      }
    }
  }
}

TEST_F(GameTimeTest, TwoHundredWaitsOfATenthTakeSixHundredFrames) {
  for (const bool realTime : {false, true}) {
    waiter.endedAt.clear();
    const long long startFrame = engine::Time::frameCount();
    waiter.StartCoroutine(waiter.Wait(0.1f, realTime, 200));
    FramesUntilEnded(200, 700);
    ASSERT_EQ(waiter.endedAt.size(), 200u);
    EXPECT_EQ(waiter.endedAt.back() - startFrame, 600) << (realTime ? "real time" : "game time");
  }
}

// A wait that is not a whole number of frames ends on the next whole frame.
TEST_F(GameTimeTest, AWaitBetweenFramesEndsOnTheNextFrame) {
  waiter.StartCoroutine(waiter.Wait(0.04f, false, 1));
  Frames(1);
  EXPECT_TRUE(waiter.endedAt.empty());
  Frames(1);
  EXPECT_EQ(waiter.endedAt.size(), 1u);
}

TEST_F(GameTimeTest, TimeScaleZeroStopsScaledWaitsButNotRealOnes) {
  waiter.StartCoroutine(waiter.Wait(1, false, 1));
  engine::Time::SetTimeScale(0);
  Frames(60);
  EXPECT_TRUE(waiter.endedAt.empty());
  waiter.StartCoroutine(waiter.Wait(1, true, 1));
  Frames(30);
  EXPECT_EQ(waiter.endedAt.size(), 1u);
  engine::Time::SetTimeScale(1);
  Frames(29);
  EXPECT_EQ(waiter.endedAt.size(), 1u);
  Frames(1);
  EXPECT_EQ(waiter.endedAt.size(), 2u);
}

TEST(GameClock, AMillionFramesAreStillFramesTimesTheDelta) {
  engine::Clock clock;
  for (int i = 0; i < 1'000'000; ++i) clock.Advance(kFrame, 1);
  EXPECT_EQ(clock.time, 1'000'000 / 30.0);
  EXPECT_EQ(clock.unscaledTime, 1'000'000 / 30.0);
}

TEST(GameClock, PhysicsStepsKeepPaceWithGameTime) {
  engine::World world;
  int steps = 0;
  class CountsSteps : public engine::Behaviour<CountsSteps> {
   public:
    int* steps = nullptr;

   protected:
    void FixedUpdate() override { ++*steps; }
  };
  world.CreateGameObject("physics").AddComponent<CountsSteps>().steps = &steps;
  for (int i = 0; i < 30 * 60; ++i) world.Frame(kFrame);
  EXPECT_EQ(steps, 50 * 60 - 1);  // the first frame only starts the component
}

}  // namespace
