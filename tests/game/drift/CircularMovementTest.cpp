/*
 * Checks the circling motion of the drift car and the ramps that change its speed and radius,
 * using a bare world with one centre and one car. Each step adds speed times the frame's delta to
 * a stored angle and places the car at centre + (cos a, -sin a) * radius in x and z, facing (cos
 * a, 0, -sin a). Tests choose the frame length themselves, so the expected angles follow from
 * simple sums. Starting a routine or a ramp runs its first step at once, with the delta of the
 * last frame, or zero if none has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "drift/CircularMovement.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

struct Circling : testing::Test {
  engine::World world;
  engine::GameObject& center = world.CreateGameObject("Center");
  engine::GameObject& car = world.CreateGameObject("Car");
  tl::CircularMovement& circle = car.AddComponent<tl::CircularMovement>();

  Circling() {
    circle.centerObject = &center.transform();
    center.transform().SetPosition({10, 0, -2});
    // Only the height of 0.5 survives the first step; x and z are replaced by the point on the
    // circle, 10 + 3.75 = 13.75 and -2.
    car.transform().SetPosition({0, 0.5f, 0});
  }
  void Frames(int n, double seconds) {
    for (int i = 0; i < n; ++i) world.Frame(seconds);
  }
};

TEST_F(Circling, TheCarStartsAlongPlusXAndTurnsClockwiseFacingAwayFromTheCentre) {
  circle.Move();  // before any frame: no time has passed
  EXPECT_FLOAT_EQ(circle.angle(), 0);
  EXPECT_NEAR(glm::distance(car.transform().position(), glm::vec3(13.75f, 0.5f, -2)), 0, 1e-5);
  EXPECT_NEAR(glm::distance(car.transform().forward(), glm::vec3(1, 0, 0)), 0, 1e-5);

  circle.StartMoveRoutine();
  Frames(1, 0.02);
  EXPECT_FLOAT_EQ(circle.angle(), 0.02f);
  // Stopped so that the single Move below is the only step taken at the raised speed.
  circle.StopMoveRoutine();
  // A quarter turn on: the car is on -z of the centre and faces -z.
  circle.speed = std::numbers::pi_v<float> / 2 / 0.02f;
  // Adds pi/2 / 0.02 * 0.02, a quarter turn, to the 0.02 already there. The angle is then about
  // 1.591, which puts the car near x 9.93 and z -5.75; the small excess over a quarter is why z is
  // checked loosely.
  circle.Move();
  circle.speed = 1;
  const float a = circle.angle();
  const glm::vec3 expected{10 + std::cos(a) * 3.75f, 0.5f, -2 - std::sin(a) * 3.75f};
  EXPECT_NEAR(glm::distance(car.transform().position(), expected), 0, 1e-4);
  EXPECT_NEAR(car.transform().position().z, -5.75f, 0.1f);
  EXPECT_NEAR(glm::distance(car.transform().forward(), glm::vec3(std::cos(a), 0, -std::sin(a))), 0,
              1e-4);
}

TEST_F(Circling, OneCircleTakesTwoPiSecondsAtSpeedOne) {
  circle.StartMoveRoutine();
  // 6.2832 / 0.02 rounds to 314 frames, an angle of 6.28. That is 0.003 short of a full circle, or
  // about 0.012 units along it, inside the 0.05 allowed below.
  const int frames = static_cast<int>(std::round(2 * std::numbers::pi / 0.02));
  Frames(frames, 0.02);
  EXPECT_NEAR(circle.angle(), frames * 0.02f, 1e-3);
  EXPECT_NEAR(glm::distance(car.transform().position(), glm::vec3(13.75f, 0.5f, -2)), 0, 0.05f);
}

TEST_F(Circling, OnlyTheCentresXAndZCountAndTheCarsHeightStays) {
  center.transform().SetPosition({10, 40, -2});
  circle.StartMoveRoutine();
  Frames(3, 0.02);
  EXPECT_FLOAT_EQ(car.transform().position().y, 0.5f);
}

TEST_F(Circling, ANegativeSpeedTurnsTheOtherWay) {
  circle.speed = -1;
  circle.StartMoveRoutine();
  Frames(5, 0.02);
  EXPECT_LT(circle.angle(), 0);
  // The angle is about -0.1, so z is -2 + sin(0.1) * 3.75, roughly -1.63.
  EXPECT_GT(car.transform().position().z, -2);
}

TEST_F(Circling, StoppingAndRestartingContinuesFromTheStoredAngle) {
  circle.StartMoveRoutine();
  Frames(5, 0.02);
  circle.StopMoveRoutine();
  Frames(5, 0.02);
  // Five steps of 0.02 before the stop; the five frames after it add nothing.
  EXPECT_FLOAT_EQ(circle.angle(), 0.1f);
  circle.StartMoveRoutine();  // the first step runs at once, with the last frame's delta
  EXPECT_FLOAT_EQ(circle.angle(), 0.12f);
}

TEST_F(Circling, ARampIsLinearInTimeAndEndsOnTheExactTarget) {
  world.Frame(0.02);  // ramps start inside a frame, which sets the delta they step by
  circle.StartCoroutine(circle.SetSpeed(1.5f, 1));
  EXPECT_EQ(circle.speed, 1);  // the first step writes the start
  for (int frame = 1; frame < 50; ++frame) {
    world.Frame(0.02);
    // For example, frame 25 is half a second into the ramp and gives 1.25.
    EXPECT_NEAR(circle.speed, 1 + 0.5f * frame * 0.02f, 1e-5) << frame;
  }
  Frames(2, 0.02);  // the timer reaches 1 s after 50 steps, give or take float rounding
  EXPECT_EQ(circle.speed, 1.5f);
}

TEST_F(Circling, AZeroDurationRampWritesTheTargetAtOnce) {
  circle.StartCoroutine(circle.SetRadius(4, 0));
  // No frame has run, so the write must come from the start of the coroutine itself, with no
  // division by the zero duration showing in the result.
  EXPECT_EQ(circle.radius, 4);
}

TEST_F(Circling, AStoppedRampLeavesItsLastValueAndANewOneStartsFromIt) {
  auto ramp = circle.StartCoroutine(circle.SetRadius(5, 1));
  Frames(10, 0.02);
  circle.StopCoroutine(ramp);
  const float reached = circle.radius;
  EXPECT_GT(reached, 3.75f);
  Frames(3, 0.02);
  EXPECT_EQ(circle.radius, reached);
  circle.StartCoroutine(circle.SetRadius(3.75f, 0.5f));
  // The new ramp's first step writes its start, which must be the radius reached and not the old
  // ramp's target of 5.
  EXPECT_EQ(circle.radius, reached);
  // 25 frames of 0.02 make up the whole half second.
  Frames(25, 0.02);
  EXPECT_EQ(circle.radius, 3.75f);
}

}  // namespace
