/*
 * Drives the visible and audible parts of a car frame by frame in a small world and compares them
 * with worked-out values. One fixture builds a car with steered wheels and spinning rims, another
 * an effect holder with trails, smoke, sound and a body material, and the skid tests build their
 * own scenes. Tweens, coroutines and physics steps advance when a test runs world frames, so the
 * number of frames between a call and its check is part of what is tested. The fixtures hold
 * references to objects that live in their world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "car/CarEffectHolder.h"
#include "car/CarModelAnimator.h"
#include "car/Rotator.h"
#include "car/WheelSkid.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/audio/EngineSound.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Skidmarks.h"
#include "engine/render/TrailRenderer.h"

namespace {

using engine::Quaternion::Euler;
using CarType = tl::CarModelAnimator::CarType;

// 1/32 s is exact in binary, so a second is exactly 32 frames.
constexpr double kFrame = 1.0 / 32;

// How far apart two rotations are, in degrees.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
  // The absolute value is needed because q and -q are the same rotation. The clamp keeps rounding
  // from pushing the product above 1, where acos returns NaN.
  const float dot = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 45, so the
  // rotations are 90 degrees apart.
  return glm::degrees(2 * std::acos(dot));
}

float Yaw(const engine::GameObject& wheel) { return wheel.transform().localEulerAngles().y; }

// A car with two steered front wheels, each carrying its spinning rim, and two rear rims.
struct CarAnimation : testing::Test {
  // Members are built in the order they are declared, so the world has to come first and each
  // parent before its children.
  engine::World world;
  engine::GameObject& car = world.CreateGameObject("Car");
  engine::GameObject& frontLeft = car.CreateChild("FrontLeft");
  engine::GameObject& frontRight = car.CreateChild("FrontRight");
  tl::Rotator& frontLeftRim = frontLeft.CreateChild("Rim").AddComponent<tl::Rotator>();
  tl::Rotator& frontRightRim = frontRight.CreateChild("Rim").AddComponent<tl::Rotator>();
  tl::Rotator& backLeftRim = car.CreateChild("BackLeft").AddComponent<tl::Rotator>();
  tl::Rotator& backRightRim = car.CreateChild("BackRight").AddComponent<tl::Rotator>();
  tl::CarModelAnimator& animator = car.AddComponent<tl::CarModelAnimator>();

  CarAnimation() {
    animator.frontLeftWheel = &frontLeft;
    animator.frontRightWheel = &frontRight;
    animator.frontRotatorLeft = &frontLeftRim;
    animator.frontRotatorRight = &frontRightRim;
    animator.backRotatorLeft = &backLeftRim;
    animator.backRotatorRight = &backRightRim;
    // A cambered wheel, so that steering is seen to keep the camber.
    frontLeft.transform().SetLocalEulerAngles({0, 0, 4});
    frontRight.transform().SetLocalEulerAngles({0, 0, -4});
  }

  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest whole frame before the cast cuts the fraction off: 0.25 s
    // gives 8 frames.
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) world.Frame(kFrame);
  }
  tl::Rotator* Rims(int i) {
    // Front pair first, then rear pair, left before right. The index has to be 0 to 3.
    tl::Rotator* rims[] = {&frontLeftRim, &frontRightRim, &backLeftRim, &backRightRim};
    return rims[i];
  }
};

TEST_F(CarAnimation, ARotatorTurnsItsSpeedAboutTheAxlePerPhysicsStepWhateverTheFrameRate) {
  backLeftRim.speedModifier = 3;
  backRightRim.speedModifier = 3;
  world.Frame(0.1);  // five physics steps in one frame
  // Five steps of 3 degrees each make 15 about the x axis.
  EXPECT_LT(DegreesBetween(backLeftRim.transform().localRotation(), Euler(15, 0, 0)), 0.01f);
  for (int i = 0; i < 5; ++i) world.Frame(0.02);
  // This rim has been through both halves, ten steps in all, so it stands at 30. One long frame
  // and five short ones add the same turn.
  EXPECT_LT(DegreesBetween(backRightRim.transform().localRotation(), Euler(30, 0, 0)), 0.01f);

  backLeftRim.ChangeRotationSpeed(2);
  backLeftRim.ChangeRotationSpeed(-1);
  // Changes are added to the current speed: 3 + 2 - 1 = 4.
  EXPECT_FLOAT_EQ(backLeftRim.speedModifier, 4);
}

TEST_F(CarAnimation, DriftSetUpSteersToTheCalmAngleInHalfASecondKeepingTheCamber) {
  animator.Initialize(CarType::Drift);
  Seconds(0.25);
  // Halfway through, only loose bounds are checked: the wheel has left 0 and has not yet arrived
  // at 25. The shape of the turn is left open.
  EXPECT_GT(Yaw(frontLeft), 1);
  EXPECT_LT(Yaw(frontLeft), 24.5f);
  Seconds(0.25);
  // The z angle of 4 from the fixture has to survive the turn about y; the other wheel keeps its
  // -4.
  EXPECT_LT(DegreesBetween(frontLeft.transform().localRotation(), Euler(0, 25, 4)), 0.01f);
  EXPECT_LT(DegreesBetween(frontRight.transform().localRotation(), Euler(0, 25, -4)), 0.01f);
}

TEST_F(CarAnimation, StartDriftCutsTheSetUpTurnShortAndCounterSteersFromWhereTheWheelIs) {
  animator.Initialize(CarType::Drift);
  Seconds(0.25);
  const float reached = Yaw(frontLeft);
  animator.StartDrift();
  // One turn for each front wheel. Had the set-up turns been left running beside the new ones, the
  // count would be 4 and both pairs would write the same angles.
  EXPECT_EQ(world.tweens().ActiveCount(), 2u) << "the set-up turns still run";
  world.Frame(kFrame);
  // A single frame already brings the angle below the one reached, so the new turn starts there
  // and does not first jump to 25.
  EXPECT_LT(Yaw(frontLeft), reached);
  Seconds(2);
  EXPECT_LT(DegreesBetween(frontLeft.transform().localRotation(), Euler(0, -50, 4)), 0.01f);
  EXPECT_FLOAT_EQ(backLeftRim.speedModifier, 20);
  EXPECT_FLOAT_EQ(backRightRim.speedModifier, 20);
  // Only the rear rims spin in a drift; the front ones keep their 0.
  EXPECT_FLOAT_EQ(frontLeftRim.speedModifier, 0);

  animator.StopDrift();
  Seconds(2);
  EXPECT_LT(DegreesBetween(frontRight.transform().localRotation(), Euler(0, 25, -4)), 0.01f);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Rims(i)->speedModifier, 0) << i;
}

TEST_F(CarAnimation, ADragCarStandsStillUntilTheStartAndKeepsTenLessAfterTheFinish) {
  // The rims get a speed beforehand, so that standing still after the set-up can't be explained by
  // a speed of 0.
  for (int i = 0; i < 4; ++i) Rims(i)->speedModifier = 30;
  world.Frame(0.02);
  animator.Initialize(CarType::Drag);
  const glm::quat still = backLeftRim.transform().localRotation();
  // Time for five physics steps, which would turn a running rim by 150 degrees.
  world.Frame(0.1);
  EXPECT_EQ(backLeftRim.transform().localRotation(), still);

  animator.StartDrag();
  // The start adds 10 to the 30 set above, which shows that the set-up held the rims still without
  // losing their speed.
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Rims(i)->speedModifier, 40) << i;
  world.Frame(0.02);
  // One physics step at the new speed, measured from the resting rotation.
  EXPECT_NEAR(DegreesBetween(backLeftRim.transform().localRotation(), still), 40, 0.01f);

  animator.StopDrag();
  // The finish takes off 20, not the 10 that the start added: 40 - 20 = 20.
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Rims(i)->speedModifier, 20) << i;
}

// The effect holder of a car with both trails, smoke, a body material and no spoiler.
struct CarEffects : testing::Test {
  engine::World world;
  engine::GameObject& car = world.CreateGameObject("Car");
  tl::CarEffectHolder& effects = car.AddComponent<tl::CarEffectHolder>();
  engine::TrailRenderer& rightTrail =
      car.CreateChild("RightTrail").AddComponent<engine::TrailRenderer>();
  engine::TrailRenderer& leftTrail =
      car.CreateChild("LeftTrail").AddComponent<engine::TrailRenderer>();
  engine::MeshRenderer& body = car.CreateChild("Body").AddComponent<engine::MeshRenderer>();
  engine::GameObject& neon = car.CreateChild("Neon");

  CarEffects() {
    effects.rightSkidMark = &rightTrail;
    effects.leftSkidMark = &leftTrail;
    body.sharedMaterial =
        std::make_shared<engine::Material>("Body", engine::Material::Shading::kCarBody);
    effects.bodyMeshRenderer = &body;
    effects.neon = &neon;
    // The loop runs over the addresses of the holder's pointers, so that each one is given a
    // particle system of its own.
    for (engine::ParticleSystem** slot : {&effects.rightSmoke, &effects.leftSmoke, &effects.antiLag,
                                          &effects.hoodDust, &effects.upgradeSparks}) {
      *slot = &car.CreateChild("Fx").AddComponent<engine::ParticleSystem>();
    }
    effects.engineSound = &car.AddComponent<engine::EngineSound>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
};

TEST_F(CarEffects, ATrailChangeReachesItsTargetExactlyInTwoSeconds) {
  // The two trails start at different times, so each has to be blended from its own value to reach
  // the target together.
  rightTrail.time = 1;
  leftTrail.time = 3;
  world.Frame(kFrame);
  effects._targetTime = 5;
  effects.StartCoroutine(effects.ChangeSkidMarkTime());
  // StartCoroutine runs the routine up to its first yield at once, so one step of 1/64 of the way
  // is done before another frame runs: 1 + 4/64 = 1.0625.
  EXPECT_NEAR(rightTrail.time, 1 + 4 * (kFrame / 2), 1e-5);
  Frames(31);  // one second in
  // With the step above, 32 of 64 are done. Halfway from 1 to 5 is 3, and from 3 to 5 is 4.
  EXPECT_NEAR(rightTrail.time, 3, 1e-4);
  EXPECT_NEAR(leftTrail.time, 4, 1e-4);
  Frames(31);
  // Step 63 still falls short; the next one has to land on 5 exactly, which is why the checks
  // after it allow no tolerance.
  EXPECT_LT(rightTrail.time, 5);
  Frames(1);
  EXPECT_EQ(rightTrail.time, 5);
  EXPECT_EQ(leftTrail.time, 5);
}

TEST_F(CarEffects, AQuickSecondChangeStartsFromTheReachedTimesAndBothFollowTheLatestTarget) {
  rightTrail.time = 1;
  leftTrail.time = 1;
  world.Frame(kFrame);
  effects.StartSkidMarkAnimation(5);
  Frames(15);
  const float reached = rightTrail.time;
  effects.StartSkidMarkAnimation(1);  // the drift ended half a second in
  EXPECT_LT(rightTrail.time, reached) << "both routines now head down";
  // 80 frames are 2.5 s, longer than a two-second change, so both routines have run out by the
  // check.
  Frames(80);
  EXPECT_EQ(rightTrail.time, 1);
  EXPECT_EQ(leftTrail.time, 1);
}

TEST_F(CarEffects, TuningSwitchesWriteTheBodyMaterialAndSponsorSetsBothItsProperties) {
  // A case that names one property leaves the second pointer null, and the loop below skips it.
  // The lambdas capture nothing, which lets them convert to plain function pointers.
  struct Case {
    void (*tune)(tl::CarEffectHolder&, float);
    const char* properties[2];
  };
  const Case cases[] = {
      {[](tl::CarEffectHolder& e, float v) { e.TuningHood(v); }, {"_Hood"}},
      {[](tl::CarEffectHolder& e, float v) { e.TuningBumpers(v); }, {"_Bumper"}},
      {[](tl::CarEffectHolder& e, float v) { e.TuningBaseColor(v); }, {"_Base"}},
      {[](tl::CarEffectHolder& e, float v) { e.TuningWindow(v); }, {"_Windows"}},
      {[](tl::CarEffectHolder& e, float v) { e.TuningTires(v); }, {"_Rim"}},
      {[](tl::CarEffectHolder& e, float v) { e.TuningSponsor(v); },
       {"_SponsorWinows", "_SponsorsFull"}},
  };
  const engine::Material& material = *body.sharedMaterial;
  for (const Case& c : cases) {
    // Writing 1 and then 0 shows that the switch works in both directions.
    for (float value : {1.0f, 0.0f}) {
      c.tune(effects, value);
      for (const char* property : c.properties) {
        if (!property) continue;
        // Checked apart from the value, so that a property that was never written can't pass for
        // one set to 0.
        EXPECT_TRUE(material.HasFloat(property)) << property;
        EXPECT_EQ(material.GetFloat(property), value) << property;
      }
    }
  }
}

TEST_F(CarEffects, BodyPartsShowAndHideAndAMissingPartIsIgnored) {
  effects.TuningNeon(false);
  EXPECT_FALSE(neon.activeSelf());
  effects.TuningNeon(true);
  EXPECT_TRUE(neon.activeSelf());
  // The fixture leaves the spoiler and the air vent unset. There is nothing to compare: the test
  // passes when both calls return.
  effects.TuningSpoiler(true);  // this body has no spoiler
  effects.TuningAirvent(false);
}

TEST_F(CarEffects, SmokeFlameSoundAndTrailSwitches) {
  // No frame runs anywhere in this test, so each switch has to take effect within its own call.
  effects.EnableSmoke();
  EXPECT_TRUE(effects.rightSmoke->isEmitting());
  EXPECT_TRUE(effects.leftSmoke->isEmitting());
  effects.DisableSmoke();
  EXPECT_FALSE(effects.rightSmoke->isEmitting());
  EXPECT_FALSE(effects.leftSmoke->isEmitting());
  effects.EnableAntiLag();
  EXPECT_TRUE(effects.antiLag->isEmitting());
  effects.DisableAntiLag();
  EXPECT_FALSE(effects.antiLag->isEmitting());
  effects.EnableHoodDust();
  EXPECT_TRUE(effects.hoodDust->isEmitting());
  effects.EnableSparkEffect();
  EXPECT_TRUE(effects.upgradeSparks->isEmitting());

  effects.IsSoundEnable(true);
  EXPECT_FLOAT_EQ(effects.GetEngineSound()->masterVolume, 0.1f);
  effects.IsSoundEnable(false);
  EXPECT_EQ(effects.GetEngineSound()->masterVolume, 0);

  // The trails drop to 0 at once here, unlike the two-second change of StartSkidMarkAnimation.
  effects.DisableTrails();
  EXPECT_EQ(rightTrail.time, 0);
  EXPECT_EQ(leftTrail.time, 0);
}

// Section i of the skid mesh is drawn (joined to an earlier one) when its quad has colour.
bool Joined(const engine::Skidmarks& marks, int section) {
  // Each section owns four vertices in a row, so section 2 starts at vertex 8. The first vertex
  // stands for the whole quad.
  return marks.mesh()->vertices[static_cast<size_t>(section) * 4].color.a > 0;
}

TEST(WheelSkid, AFrameWithoutTheDriftFlagEndsTheStripSoTheNextDriftStartsANewOne) {
  engine::World world;
  // The skid mark service is made before the wheel, because the wheel looks for it when it wakes.
  auto& marks = world.CreateGameObject("Skidmarks").AddComponent<engine::Skidmarks>();
  auto& skid = world.CreateGameObject("Wheel").AddComponent<tl::WheelSkid>();
  skid.DriftEnable();
  world.Frame(kFrame);  // first frame: the routine starts and lays section 0
  skid.transform().SetPosition({0, 0, 1});
  world.Frame(kFrame);  // section 1, joined to 0
  skid.DriftDisable();
  // This one frame with the flag cleared is what ends the strip. Setting the flag again without a
  // frame in between would leave the routine nothing to notice.
  world.Frame(kFrame);
  skid.DriftEnable();
  skid.transform().SetPosition({0, 0, 2});
  world.Frame(kFrame);  // section 2 starts a new strip
  skid.transform().SetPosition({0, 0, 3});
  world.Frame(kFrame);  // section 3, joined to 2

  // Sections 0 and 2 each open a strip and have no earlier section to join, so they stay without
  // colour; 1 and 3 close the gap to them.
  EXPECT_FALSE(Joined(marks, 0));
  EXPECT_TRUE(Joined(marks, 1));
  EXPECT_FALSE(Joined(marks, 2));
  EXPECT_TRUE(Joined(marks, 3));
  EXPECT_FALSE(Joined(marks, 4)) << "no section while the flag was cleared";

  // The flag is still set here; this stops the routine itself.
  skid.StopSkidMarksRoutine();
  world.Frame(kFrame);
  EXPECT_FALSE(Joined(marks, 4));
}

// The wheel finds its service once, when it wakes; once that service is gone it lays nothing,
// not even into one made later.
TEST(WheelSkid, AWheelWhoseSkidMarkServiceIsGoneLaysNothing) {
  engine::World world;
  auto& first = world.CreateGameObject("Skidmarks").AddComponent<engine::Skidmarks>();
  auto& skid = world.CreateGameObject("Wheel").AddComponent<tl::WheelSkid>();
  skid.DriftEnable();
  world.Frame(kFrame);
  // The reference to the first service must not be used after this.
  world.Destroy(first.gameObject());
  world.Frame(kFrame);
  auto& later = world.CreateGameObject("Later").AddComponent<engine::Skidmarks>();
  for (int i = 1; i <= 3; ++i) {
    // The drift flag is still set and the wheel moves on every frame, so a wheel that had found
    // the later service would leave joined, coloured sections in its mesh.
    skid.transform().SetPosition({0, 0, static_cast<float>(i)});
    world.Frame(kFrame);
  }
  for (const auto& vertex : later.mesh()->vertices) EXPECT_EQ(vertex.color.a, 0);
}

}  // namespace
