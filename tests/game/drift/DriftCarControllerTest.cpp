#include <gtest/gtest.h>

#include <cmath>

#include "engine/NumberFormat.h"
#include "game/drift/DriftRig.h"

namespace {

using drift_testing::DriftRig;
using drift_testing::kFramesPerSecond;
using drift_testing::kOffUi;
using drift_testing::kOnButton;

// RPM per frame at the default rate: 1000 × 10 per second over 32 frames.
constexpr float kRpmPerFrame = 10000.0f / kFramesPerSecond;

// The body's heading about the vertical, in degrees from +z towards +x.
float BodyYaw(const DriftRig& rig) {
  const glm::vec3 forward = rig.car->carModelTransform->localRotation() * glm::vec3(0, 0, 1);
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  return yaw < 0 ? yaw + 360 : yaw;
}

struct DriftCar : testing::Test {
  DriftRig rig;
  void SetUp() override { rig.Open(); }
};

TEST_F(DriftCar, HoldingRevsFromIdleToTheTopAndReleasingFallsBackToExactlyIdle) {
  EXPECT_EQ(rig.car->currentRpm(), 900);
  rig.Down(kOffUi);
  rig.Frames(1);
  EXPECT_TRUE(rig.car->GetAcceleratingState());
  EXPECT_FLOAT_EQ(rig.car->currentRpm(), 900 + kRpmPerFrame);
  rig.Frames(18);
  EXPECT_FLOAT_EQ(rig.car->currentRpm(), 900 + 19 * kRpmPerFrame);
  rig.Frames(1);
  EXPECT_EQ(rig.car->currentRpm(), 7000);  // 900 + 20 steps would pass the top
  rig.Frames(5);
  EXPECT_EQ(rig.car->currentRpm(), 7000);

  rig.Up();
  rig.Frames(1);
  EXPECT_FALSE(rig.car->GetAcceleratingState());
  EXPECT_FLOAT_EQ(rig.car->currentRpm(), 7000 - kRpmPerFrame);
  rig.Frames(19);
  EXPECT_EQ(rig.car->currentRpm(), 900);
  rig.Frames(3);
  EXPECT_EQ(rig.car->currentRpm(), 900);
}

TEST_F(DriftCar, EachStartOfTheLoopBeginsAtIdle) {
  rig.Down(kOffUi);
  rig.Frames(10);
  rig.race->StopDriftRace();
  rig.Frames(2);
  EXPECT_GT(rig.car->currentRpm(), 900);
  rig.race->StartDriftRace();  // the loop's first step runs at once, already accelerating
  EXPECT_FLOAT_EQ(rig.car->currentRpm(), 900 + kRpmPerFrame);
}

TEST_F(DriftCar, APressThatBeginsOnAButtonNeverAccelerates) {
  rig.Down(kOnButton);
  rig.Frames(10);
  EXPECT_FALSE(rig.car->GetAcceleratingState());
  rig.world.pointer().QueueMove(kOffUi);
  rig.Frames(10);
  EXPECT_FALSE(rig.car->GetAcceleratingState());
  EXPECT_EQ(rig.car->currentRpm(), 900);
  EXPECT_EQ(rig.circle->speed, 1);
}

TEST_F(DriftCar, NoInputBeforeTapToStart) {
  DriftRig fresh;
  fresh.Frames(1);
  fresh.Down(kOffUi);
  fresh.Frames(5);
  EXPECT_FALSE(fresh.car->GetAcceleratingState());
}

TEST_F(DriftCar, DriftingRampsSpeedRadiusAndBodyThenCalmRampsBack) {
  EXPECT_EQ(rig.circle->speed, 1);
  EXPECT_EQ(rig.circle->radius, 3.75f);
  rig.Down(kOffUi);
  rig.Frames(kFramesPerSecond / 2);
  EXPECT_GT(rig.circle->speed, 1.2f);
  EXPECT_LT(rig.circle->speed, 1.3f);
  // A ramp writes its start in the frame it begins and its exact target one second later.
  rig.Frames(kFramesPerSecond / 2);
  EXPECT_LT(rig.circle->speed, 1.5f);
  rig.Frames(1);
  EXPECT_EQ(rig.circle->speed, 1.5f);
  EXPECT_EQ(rig.circle->radius, 4.0f);
  EXPECT_GT(BodyYaw(rig), 120);
  EXPECT_LT(BodyYaw(rig), 179);
  rig.Frames(kFramesPerSecond);
  EXPECT_NEAR(BodyYaw(rig), 180, 1e-3);

  rig.Up();
  rig.Frames(2 * kFramesPerSecond + 1);
  EXPECT_EQ(rig.circle->speed, 1);
  EXPECT_EQ(rig.circle->radius, 3.75f);
  EXPECT_NEAR(BodyYaw(rig), 90, 1e-3);
}

TEST_F(DriftCar, ATapShorterThanTheRampsTurnsBackFromTheValuesReached) {
  rig.Down(kOffUi);
  rig.Frames(3);
  const float reachedSpeed = rig.circle->speed;
  const float reachedRadius = rig.circle->radius;
  EXPECT_GT(reachedSpeed, 1);
  EXPECT_LT(reachedSpeed, 1.5f);
  rig.Up();
  // The loop step stops the drift ramps before their step of this frame; the calm ramps begin
  // from the values reached.
  rig.Frames(1);
  EXPECT_EQ(rig.circle->speed, reachedSpeed);
  EXPECT_EQ(rig.circle->radius, reachedRadius);
  rig.Frames(1);
  EXPECT_LT(rig.circle->speed, reachedSpeed);
  rig.Frames(2 * kFramesPerSecond + 1);
  EXPECT_EQ(rig.circle->speed, 1);
  EXPECT_EQ(rig.circle->radius, 3.75f);
  EXPECT_NEAR(BodyYaw(rig), 90, 1e-3);
}

TEST_F(DriftCar, ALimiterTripLeavesTheDriftAtOnceAndTheHeldFingerResumesWhenItReArms) {
  rig.Down(kOffUi);
  while (rig.limiter->isReadyToDrift()) {
    rig.Frames(1);
    ASSERT_LT(rig.world.clock().frameCount, 400);
  }
  // The trip came inside this frame's loop step, which already saw the car leave the drift.
  EXPECT_GT(rig.limiter->limiterValue(), tl::EngineLimiter::kTripValue);
  EXPECT_FALSE(rig.car->GetAcceleratingState());
  rig.Frames(2);
  EXPECT_LT(rig.circle->speed, 1.5f);

  while (!rig.limiter->isReadyToDrift()) {
    EXPECT_FALSE(rig.car->GetAcceleratingState());
    rig.Frames(1);
    ASSERT_LT(rig.world.clock().frameCount, 1200);
  }
  EXPECT_EQ(rig.limiter->limiterValue(), 0);
  EXPECT_TRUE(rig.car->GetAcceleratingState());  // no new press
  rig.Frames(kFramesPerSecond);
  EXPECT_EQ(rig.circle->speed, 1.5f);
}

TEST_F(DriftCar, TheSpeedBoostAndTheBumperScaleEveryTargetAndTheShownSpeed) {
  const float calmShown = rig.car->GetShownSpeed();
  const float minDrift = static_cast<float>(rig.carInfo().minDriftSpeed);
  const float maxDrift = static_cast<float>(rig.carInfo().maxDriftSpeed);
  EXPECT_EQ(calmShown, minDrift);
  rig.speedReward->speedRewardValue = 1.5f;
  rig.car->SetTuningBumperValue(1.05f);
  rig.car->DisableDrift();
  rig.Frames(kFramesPerSecond);
  EXPECT_FLOAT_EQ(rig.circle->speed, 1.575f);
  EXPECT_FLOAT_EQ(rig.car->GetShownSpeed(), 1.575f * calmShown);

  DriftRig::SetLeagueFloat("PowerUpgradeCircularMovementSpeed", 0.02f);
  DriftRig::SetLeagueInt("PowerUpgradeMaxSpeedValue", 4);
  rig.car->EnableDrift();
  rig.Frames(kFramesPerSecond);
  EXPECT_FLOAT_EQ(rig.circle->speed, 1.05f * ((0.02f + 1.5f) * 1.5f));
  EXPECT_FLOAT_EQ(rig.car->GetShownSpeed(), 1.575f * (maxDrift + 4));
}

TEST_F(DriftCar, TheLimitBarLabelShowsTheDriftSpeedInThePlayersUnit) {
  rig.Frames(1);
  // A new player reads miles per hour, rounded, at least two digits.
  auto mph = [](int kmh) {
    return engine::NumberFormat::ZeroPadded(static_cast<float>(kmh) * 0.621371f, 2);
  };
  EXPECT_EQ(rig.driftLimitBarText->text(), mph(rig.carInfo().minDriftSpeed));
  rig.Down(kOffUi);
  // The label is written before the ramps step, so it shows the full drift a frame later.
  rig.Frames(kFramesPerSecond + 2);
  EXPECT_EQ(rig.driftLimitBarText->text(), mph(rig.carInfo().maxDriftSpeed));
}

TEST_F(DriftCar, TheCurrentTorqueIsTheCarsMaximumPlusThePowerBonus) {
  rig.carInfo().carStats->maxTorque = 300;
  EXPECT_EQ(rig.car->GetCurrentTorque(), 300);
  DriftRig::SetLeagueFloat("PowerUpgradeValue", 12.5f);
  EXPECT_EQ(rig.car->GetCurrentTorque(), 312.5f);
  EXPECT_EQ(rig.race->GetCurrentPlayerTorque(), 312.5f);
}

TEST_F(DriftCar, TheEngineSoundFollowsTheRpmAtATenthOfFullVolume) {
  auto* sound = rig.race->GetCurrentCarModel()->carEffectHolder->GetEngineSound();
  EXPECT_FLOAT_EQ(sound->masterVolume, 0.1f);
  rig.Down(kOffUi);
  rig.Frames(4);
  EXPECT_EQ(sound->rpm, rig.car->currentRpm());
}

}  // namespace
