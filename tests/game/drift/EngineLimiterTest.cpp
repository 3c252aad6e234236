#include <gtest/gtest.h>

#include <cmath>

#include "game/drift/DriftRig.h"

namespace {

using drift_testing::DriftRig;
using drift_testing::kOffUi;
using tl::EngineLimiter;

// The limiter driven step by step, between frames, with speeds chosen per case.
struct Limiter : testing::Test {
  DriftRig rig;
  EngineLimiter& limiter = *rig.limiter;
  void SetUp() override { rig.Frames(1); }

  // Fills to exactly `value` in two steps: half way, then by a fill speed nudged a few units in
  // the last place until the sum lands on it (no single product of 0.005 lands on 0.98).
  static void FillTo(EngineLimiter& limiter, float value) {
    limiter.Initialize(0.8f, value / 2 / EngineLimiter::kStep);
    limiter.IncreaseBarValue();
    const float start = limiter.limiterValue();
    float fill = (value - start) / EngineLimiter::kStep;
    for (int i = 0; i < 64 && start + fill * 1.0f * EngineLimiter::kStep != value; ++i) {
      fill = std::nextafter(fill, start + fill * EngineLimiter::kStep < value ? 1e9f : 0.0f);
    }
    limiter.Initialize(0.8f, fill);
    limiter.IncreaseBarValue();
  }
  void FillTo(float value) { FillTo(limiter, value); }
};

TEST_F(Limiter, OnlyABarAboveTheTripPointTrips) {
  FillTo(0.978f);
  EXPECT_TRUE(limiter.isReadyToDrift());
  limiter.Initialize(0, 1);
  limiter.IncreaseBarValue();
  EXPECT_NEAR(limiter.limiterValue(), 0.983f, 1e-6);
  EXPECT_FALSE(limiter.isReadyToDrift());  // at once, in the same step

  DriftRig other;
  other.Frames(1);
  FillTo(*other.limiter, EngineLimiter::kTripValue);
  ASSERT_EQ(other.limiter->limiterValue(), EngineLimiter::kTripValue);
  EXPECT_TRUE(other.limiter->isReadyToDrift());
}

TEST_F(Limiter, ATrippedBarClampsToEmptyAndReArmsInTheSameStep) {
  FillTo(0.99f);
  ASSERT_FALSE(limiter.isReadyToDrift());
  // After a trip the drain runs 0.001 slower: 1.001 drains about one step of 0.005.
  limiter.Initialize(1.001f, 0);
  while (limiter.limiterValue() > 0.002f) limiter.DecreaseBarValue();
  EXPECT_GT(limiter.limiterValue(), 0);
  EXPECT_FALSE(limiter.isReadyToDrift());
  limiter.DecreaseBarValue();
  EXPECT_EQ(limiter.limiterValue(), 0);
  EXPECT_TRUE(limiter.isReadyToDrift());
  // Re-armed, the drain is back to full speed.
  FillTo(0.5f);
  limiter.Initialize(1, 0);
  limiter.DecreaseBarValue();
  EXPECT_NEAR(limiter.limiterValue(), 0.495f, 1e-6);
}

TEST_F(Limiter, ABarReleasedBeforeTheTripDrainsToEmptyAndStaysReady) {
  rig.car->InputSubscription();
  rig.Down(kOffUi);
  rig.Frames(60);
  const float filled = limiter.limiterValue();
  EXPECT_NEAR(filled, 60 * rig.carInfo().fillSpeed * EngineLimiter::kStep, 1e-4);
  EXPECT_EQ(rig.barFill->fillAmount(), filled);
  rig.Up();
  rig.Frames(200);
  EXPECT_EQ(limiter.limiterValue(), 0);
  EXPECT_TRUE(limiter.isReadyToDrift());
  EXPECT_EQ(rig.barFill->fillAmount(), 0);
}

TEST_F(Limiter, TireUpgradeHoodAndAirventChangeTheSteps) {
  struct Case {
    const char* name;
    float tire, hood, airvent;
    float fillStep, drainStep;
  };
  const Case cases[] = {
      {"stock", 0, 1, 1, 0.005f, 0.005f},
      {"tire 0.01", 0.01f, 1, 1, 0.00495f, 0.00495f},
      {"hood", 0, 0.95f, 1, 0.00475f, 0.005f},
      {"air vent", 0, 1, 1.05f, 0.005f, 0.00525f},
  };
  for (const Case& c : cases) {
    DriftRig fresh;
    fresh.Frames(1);
    EngineLimiter& l = *fresh.limiter;
    l.Initialize(1, 1);
    l.ChangeTireUpgradeValue(c.tire);
    l.SetTuningHoodValue(c.hood);
    l.SetAirventValue(c.airvent);
    for (int i = 0; i < 10; ++i) l.IncreaseBarValue();
    EXPECT_NEAR(l.limiterValue(), 10 * c.fillStep, 1e-6) << c.name;
    l.DecreaseBarValue();
    EXPECT_NEAR(l.limiterValue(), 10 * c.fillStep - c.drainStep, 1e-6) << c.name;
  }
}

TEST_F(Limiter, TheUnlimitedModeEmptiesTheBarAndTheNextStepReArms) {
  FillTo(0.99f);
  ASSERT_FALSE(limiter.isReadyToDrift());
  limiter.SetUnlimitedMode();
  EXPECT_EQ(limiter.limiterValue(), 0);
  EXPECT_FALSE(limiter.isReadyToDrift());
  limiter.DecreaseBarValue();
  EXPECT_TRUE(limiter.isReadyToDrift());
}

TEST_F(Limiter, TheBarColourBlendsFromWhiteToPureRed) {
  struct Case {
    float value;
    glm::vec4 color;
  };
  const Case cases[] = {{-1, {1, 1, 1, 1}},
                        {0, {1, 1, 1, 1}},
                        {0.25f, {1, 0.75f, 0.75f, 1}},
                        {1, {1, 0, 0, 1}},
                        {1.5f, {1, 0, 0, 1}}};
  for (const Case& c : cases) {
    rig.uiController->UpdateBarColor(c.value);
    EXPECT_EQ(rig.barFill->color(), c.color) << c.value;
  }
}

TEST_F(Limiter, TheSpeedLabelRoundsToAtLeastTwoDigits) {
  // A new player's unit is mph; these are km/h that land on the listed mph.
  struct Case {
    float mph;
    const char* text;
  };
  const Case cases[] = {{5.4f, "05"}, {123.6f, "124"}, {0, "00"}};
  for (const Case& c : cases) {
    rig.uiController->SetSpeedTextToDriftLimitBar(c.mph / tl::SpeedUnitService::kMphPerKmh);
    EXPECT_EQ(rig.driftLimitBarText->text(), c.text) << c.mph;
  }
}

}  // namespace
