#include <gtest/gtest.h>

#include "game/drift/DriftRig.h"

namespace {

using drift_testing::DriftRig;
using drift_testing::kOffUi;

// Drift mode starts on frame 1 and samples then; later samples fall on frames 33, 65, 97, ...
// A coin credits two seconds (64 frames) after its sample.
struct Earnings : testing::Test {
  DriftRig rig;
  void SetUp() override { rig.Open(); }
  float Balance() const { return rig.money->realAmount(); }
  // Runs to the end of `frame`.
  void RunTo(long long frame) {
    rig.Frames(static_cast<int>(frame - rig.world.clock().frameCount));
  }
};

TEST_F(Earnings, AHoldCoveringNSamplesEarnsNCreditsEachTwoSecondsAfterItsSample) {
  rig.Down(kOffUi);
  RunTo(100);  // covers the samples of frames 33, 65 and 97
  rig.Up();
  EXPECT_EQ(rig.coins->CoinsInFlight(), 2);
  EXPECT_EQ(Balance(), 5);  // the league's base income; the frame-33 coin came in on frame 97
  RunTo(128);
  EXPECT_EQ(Balance(), 5);
  RunTo(129);
  EXPECT_EQ(Balance(), 10);
  RunTo(160);
  EXPECT_EQ(Balance(), 10);
  RunTo(161);
  EXPECT_EQ(Balance(), 15);
  RunTo(400);
  EXPECT_EQ(Balance(), 15);
  EXPECT_EQ(rig.coins->CoinsInFlight(), 0);
}

TEST_F(Earnings, TheWorkedExampleEarns210ASecond) {
  DriftRig::SetLeagueFloat("IncomeUpgradeValue", 2.5f);
  rig.reward->SetTuningNeonValue(10);
  rig.reward->SetTuningSponsorValue(3);
  rig.reward->SetTuningWindowValue(2);
  rig.incomeReward->incomeRewardValue = 2;
  EXPECT_EQ(rig.reward->CalculateIncome(), 210);
  rig.Down(kOffUi);
  RunTo(34);
  rig.Up();
  RunTo(97);
  EXPECT_EQ(Balance(), 210);
}

TEST_F(Earnings, TheFractionOfAnAnimatedCreditIsNeverCredited) {
  struct Case {
    float upgrade, window;
    float credited;
  };
  // 2.5 + 5 = 7.5 credits 7; a 0.9 income (0.12 × 7.5) rides a coin of 0.
  const Case cases[] = {{2.5f, 1, 7}, {2.5f, 0.12f, 0}};
  for (const Case& c : cases) {
    DriftRig fresh;
    fresh.Open();
    DriftRig::SetLeagueFloat("IncomeUpgradeValue", c.upgrade);
    fresh.reward->SetTuningWindowValue(c.window);
    fresh.Down(kOffUi);
    fresh.Frames(33);
    fresh.Up();
    fresh.Frames(70);
    EXPECT_EQ(fresh.money->realAmount(), c.credited) << c.window;
  }
}

TEST_F(Earnings, TheFlagIsSampledNotIntegrated) {
  // Pressed from just after the frame-33 sample until 0.5 s later, then again 0.4 s before the
  // frame-65 sample: that sample earns a full second's income, the short drift before it none.
  RunTo(33);
  rig.Down(kOffUi);
  RunTo(49);
  rig.Up();
  RunTo(52);
  rig.Down(kOffUi);
  RunTo(66);
  rig.Up();
  RunTo(200);
  EXPECT_EQ(Balance(), 5);
}

TEST_F(Earnings, ADragRaceStopsTheEarningsAndDriftModeResumesWithAnImmediateSample) {
  rig.Down(kOffUi);
  RunTo(20);
  rig.race->StopDriftRace();
  RunTo(120);
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(rig.coins->CoinsInFlight(), 0);
  rig.race->StartDriftRace();
  EXPECT_EQ(rig.coins->CoinsInFlight(), 1);
}

TEST_F(Earnings, TheArenasLookIsAppliedWhenDriftModeStarts) {
  const tl::RenderState& look = rig.race->GetCurrentEnvironment()->renderState;
  EXPECT_FLOAT_EQ(rig.light->intensity, look.lightIntensity);
  EXPECT_TRUE(engine::RenderSettings::Current().fog);
  EXPECT_EQ(engine::RenderSettings::Current().fogColor, look.fogColor);
  EXPECT_EQ(engine::RenderSettings::Current().skybox, look.skyboxMaterial);
}

TEST(RenderingSettings, FogOffKeepsThePreviousFogAndTheSkyIsAlwaysReplaced) {
  engine::World world;
  auto& light = world.CreateGameObject("Sun").AddComponent<engine::Light>();
  engine::RenderSettings::Reset();
  tl::RenderingSettings settings;
  tl::RenderState foggy;
  foggy.lightIntensity = 0.7f;
  foggy.lightRotation = {30, 60, 0};
  foggy.lightColor = {1, 0.5f, 0.25f, 1};
  foggy.isFog = true;
  foggy.fogColor = {0.2f, 0.3f, 0.4f, 1};
  foggy.fogMode = engine::FogMode::kLinear;
  foggy.density = 0.02f;
  foggy.skyboxMaterial = std::make_shared<engine::Material>();
  tl::RenderState clear;
  clear.fogColor = {1, 0, 0, 1};

  settings.ChangeRenderSettings(foggy);
  engine::RenderSettings& scene = engine::RenderSettings::Current();
  EXPECT_EQ(light.intensity, 0.7f);
  EXPECT_EQ(light.color, foggy.lightColor);
  EXPECT_NEAR(glm::dot(light.transform().localRotation(), engine::Quaternion::Euler(30, 60, 0)), 1,
              1e-5);
  settings.ChangeRenderSettings(clear);
  EXPECT_FALSE(scene.fog);
  EXPECT_EQ(scene.fogColor, foggy.fogColor);
  EXPECT_EQ(scene.fogMode, engine::FogMode::kLinear);
  EXPECT_EQ(scene.fogDensity, 0.02f);
  EXPECT_EQ(scene.skybox, nullptr);
  foggy.fogColor = {0.9f, 0.9f, 0.9f, 1};
  settings.ChangeRenderSettings(foggy);
  EXPECT_TRUE(scene.fog);
  EXPECT_EQ(scene.fogColor, foggy.fogColor);
  engine::RenderSettings::Reset();
}

}  // namespace
