/*
 * Steps a small world frame by frame and checks camera motion against hand-computed positions,
 * angles and fields of view. One fixture holds a rig that glides between named poses; the other
 * holds a rig that chases a car, with shake, field-of-view and gear effects on top. Those effects
 * act on the same rig, camera and follow offset that the tests read back, so the number of frames
 * run between a call and its check is part of each expected value.
 */
#include <gtest/gtest.h>

#include "camera/CameraEffect.h"
#include "camera/CameraFollow.h"
#include "camera/CameraStateChanger.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace {

using engine::Quaternion::Euler;
using States = tl::CameraStateChanger;

// A power of two is exact in binary, so adding up frames brings no rounding error and the tests
// can name the very frame on which something ends.
constexpr double kFrame = 1.0 / 32;

// A quaternion and its negative are the same rotation, hence the absolute value. The clamp keeps a
// dot product rounded to just above 1 from making acos return NaN, and the factor 2 is there
// because a quaternion holds half the angle.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
  const float dot = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2 * std::acos(dot));
}

// The world has to stay the first member: the references below are initialised in declaration
// order and are created from it.
struct CameraRig : testing::Test {
  engine::World world;
  engine::GameObject& rig = world.CreateGameObject("Rig");
  engine::Camera& camera = rig.CreateChild("Camera").AddComponent<engine::Camera>();
  tl::CameraStateChanger& changer = rig.AddComponent<tl::CameraStateChanger>();

  CameraRig() {
    changer.camera = &camera;
    changer.allCameraStates = {{"Drift", {0, 10, -20}, {30, 0, 0}, 50, 0.5f},
                               {"Drag", {4, 2, 0}, {10, 90, 0}, 60, 0.1f}};
    world.Frame(kFrame);
  }
  glm::vec3 Position() const { return rig.transform().localPosition(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
};

TEST_F(CameraRig, AFastPoseChangeSetsTheLensAtOnceAndLandsOnTheFifthFrame) {
  changer.FastChangeState(States::DragCamera);
  EXPECT_EQ(camera.fieldOfView, 60);
  EXPECT_FLOAT_EQ(camera.nearClipPlane, 0.1f);
  EXPECT_EQ(Position(), glm::vec3(0)) << "the first step moves by v = 0";
  Frames(1);
  // The share closed grows with each step: 0 in the call itself, then 0.33, so x is 1.32. The next
  // step closes 0.66 of the remaining 2.68 and brings x to about 3.09.
  EXPECT_NEAR(Position().x, 4 * 0.33f, 1e-4);
  Frames(1);  // closes 0.66 of what was left
  EXPECT_NEAR(Position().x, 4 * 0.33f + (4 - 4 * 0.33f) * 0.66f, 1e-4);
  Frames(1);
  EXPECT_NE(Position(), glm::vec3(4, 2, 0));
  Frames(1);
  EXPECT_EQ(Position(), glm::vec3(4, 2, 0));
  EXPECT_LT(DegreesBetween(rig.transform().localRotation(), Euler(10, 90, 0)), 1e-3f);
}

TEST_F(CameraRig, ASecondChangeCancelsTheFirstGlideAndStartsFromWhereTheRigIs) {
  changer.FastChangeState(States::DragCamera);
  Frames(2);
  const glm::vec3 midway = Position();
  changer.FastChangeState(States::DriftCamera);
  EXPECT_EQ(camera.fieldOfView, 50);
  EXPECT_EQ(Position(), midway);
  Frames(1);
  // Both z values so far are 0, so the new glide starts at z = 0 and its first moving step reaches
  // -6.6.
  EXPECT_NEAR(Position().z, midway.z + (-20 - midway.z) * 0.33f, 1e-4);
  Frames(3);
  EXPECT_EQ(Position(), glm::vec3(0, 10, -20));
  Frames(5);
  EXPECT_EQ(Position(), glm::vec3(0, 10, -20)) << "the cancelled glide never comes back";
}

TEST_F(CameraRig, ASlowPoseChangeTakesAboutAHundredFrames) {
  // The glide has all but arrived long before it ends; a nudge shows whether it still runs.
  const auto nudgeIsPulledBack = [this] {
    // Moves the rig far off and runs one frame; a glide that still runs changes the position
    // again. The rig stays displaced afterwards unless the glide brings it back, which the ten
    // frames after the first nudge rely on.
    rig.transform().SetLocalPosition({100, 100, 100});
    Frames(1);
    return Position() != glm::vec3(100, 100, 100);
  };
  changer.SlowChangeState(States::DragCamera);
  Frames(95);
  EXPECT_TRUE(nudgeIsPulledBack());
  Frames(10);
  EXPECT_EQ(Position(), glm::vec3(4, 2, 0));
  EXPECT_FALSE(nudgeIsPulledBack());
}

struct Chase : testing::Test {
  engine::World world;
  engine::GameObject& rig = world.CreateGameObject("Rig");
  engine::GameObject& car = world.CreateGameObject("Car");
  engine::GameObject& lookAt = car.CreateChild("LookAt");
  tl::CameraFollow& follow = rig.AddComponent<tl::CameraFollow>();
  engine::Camera& camera = rig.AddComponent<engine::Camera>();
  tl::CameraEffect& effect = rig.AddComponent<tl::CameraEffect>();

  // The chase point is the car at z = 100 plus the offset of -10, so z = 90, and the look-at point
  // lies at z = 105. The rig starts at 0, which makes the first step of a tenth exactly 9.
  Chase() {
    follow.target = &car.transform();
    follow.lookAtTarget = &lookAt.transform();
    follow.offset = {0, 0, -10};
    car.transform().SetPosition({0, 0, 100});
    lookAt.transform().SetLocalPosition({0, 0, 5});
    effect.mainCamera = &camera;
    effect.Construct(follow);
    world.Frame(kFrame);
  }
  // Rounds to the nearest whole frame: 0.3 s is 9.6 frames and runs 10.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) world.Frame(kFrame);
  }
};

TEST_F(Chase, EachStepClosesATenthOfTheWayAndTurnsTowardsTheLookAtPoint) {
  follow.LookAtTarget();
  EXPECT_NEAR(rig.transform().position().z, 9, 1e-4);

  // The look-at point lies straight ahead along z, so the wanted rotation is the identity. One
  // step takes only part of the 90 degrees away.
  rig.transform().SetRotation(Euler(0, 90, 0));
  follow.LookAtTarget();
  const float angle = DegreesBetween(rig.transform().rotation(), glm::quat(1, 0, 0, 0));
  EXPECT_GT(angle, 60);
  EXPECT_LT(angle, 80);
}

TEST_F(Chase, FollowingRunsEveryFrameUntilStopped) {
  follow.StartLookAtTargetRoutine();
  // The first step happens inside the start call, before another frame has run.
  EXPECT_NEAR(rig.transform().position().z, 9, 1e-4);
  world.Frame(0.3);  // a long frame closes the same share: the step is the physics step
  EXPECT_NEAR(rig.transform().position().z, 9 + 81 * 0.1f, 1e-4);
  Seconds(1);
  // From 17.1, a tenth per frame over 32 frames leaves 72.9 * 0.9^32, about 2.5, so z is near
  // 87.5.
  const float z = rig.transform().position().z;
  EXPECT_GT(z, 80);
  follow.StopLookAtTargetRoutine();
  // Stopping twice must be harmless. The car then moves on, so a routine that still ran would show
  // as a change in z.
  follow.StopLookAtTargetRoutine();
  car.transform().SetPosition({0, 0, 200});
  Seconds(0.5);
  EXPECT_EQ(rig.transform().position().z, z);
}

TEST_F(Chase, AShakeStaysWithinItsRadiusAndRestoresWhatTheLatestShakeRecorded) {
  // A fixed seed makes the random offsets the same on every run.
  engine::Random::InitState(7);
  rig.transform().SetLocalPosition({1, 2, 3});
  effect.StartShake();
  Seconds(0.25);
  const glm::vec3 shaken = rig.transform().localPosition();
  EXPECT_LE(glm::length(shaken - glm::vec3(1, 2, 3)), 0.1f + 1e-5f);
  // The rig therefore comes to rest at the shaken position and not at (1, 2, 3).
  effect.StartShake();  // records the shaken position
  Seconds(0.25);
  EXPECT_NE(rig.transform().localPosition(), shaken) << "the second shake still runs";
  Seconds(0.3);
  EXPECT_EQ(rig.transform().localPosition(), shaken);
}

TEST_F(Chase, AFieldOfViewChangeIsLinearInGameTimeAndEndsExactlyOnTarget) {
  while (engine::Time::time() < 10) world.Frame(kFrame);
  ASSERT_FLOAT_EQ(engine::Time::time(), 10);
  camera.fieldOfView = 60;
  effect.ChangeFow(70);
  struct Sample {
    double seconds;
    float fieldOfView;
  };
  // The samples add up: the change covers 10 degrees in 2 s, so after 1.96875 s, one frame before
  // the end, it stands at 60 + 5 * 1.96875 = 69.84375.
  for (const Sample& s : {Sample{0.5, 62.5f}, Sample{0.5, 65}, Sample{0.96875, 69.84375f}}) {
    Seconds(s.seconds);
    EXPECT_NEAR(camera.fieldOfView, s.fieldOfView, 1e-3) << engine::Time::time();
  }
  Seconds(kFrame);  // game time 12
  EXPECT_EQ(camera.fieldOfView, 70);
}

TEST_F(Chase, ANewFieldOfViewChangeRestartsTheClockOfOneStillRunning) {
  camera.fieldOfView = 60;
  effect.ChangeFow(70);
  Seconds(1);
  effect.ChangeFow(60);
  Seconds(1.5);
  EXPECT_NE(camera.fieldOfView, 70) << "the first change would have ended by now";
  Seconds(0.5);
  // Either target is accepted, so the test does not fix which of two overlapping changes writes
  // last, only that the value ends exactly on one of them.
  EXPECT_TRUE(camera.fieldOfView == 60 || camera.fieldOfView == 70);
}

TEST_F(Chase, AGearPushMovesTheChasePointForwardThenBackThenRestoresIt) {
  Seconds(2);  // well after any field-of-view change: full push
  effect.ChangeGearEffect();
  EXPECT_FLOAT_EQ(follow.offset.z, -9.5f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(follow.offset.z, -10.5f);
  Seconds(0.125);
  EXPECT_EQ(follow.offset, glm::vec3(0, 0, -10));
}

TEST_F(Chase, AGearPushSoonAfterNitroIsSofterAndGrowsAsItLasts) {
  effect.ChangeFow(70);
  Seconds(0.40625);
  effect.ChangeGearEffect();
  // Within this window the push of 0.5 is scaled by the seconds since the field-of-view change: 13
  // frames are 0.40625 s, giving about -9.797, and 8 more frames give about -9.672.
  EXPECT_NEAR(follow.offset.z, -10 + 0.5f * 0.40625f, 1e-4);
  Seconds(0.25);
  EXPECT_NEAR(follow.offset.z, -10 + 0.5f * 0.65625f, 1e-4);
  Seconds(1);
  EXPECT_EQ(follow.offset, glm::vec3(0, 0, -10));
}

}  // namespace
