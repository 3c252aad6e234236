/*
 * Steps a particle system through world frames of 1/30 second and checks its count, its playing
 * state and its motion. The fixture asks for 30 particles per second that live one second, so
 * about one is born per frame. Tests that need other values set them before Play, which starts the
 * emission and releases a burst at once.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/render/ParticleSystem.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() {
    world.MakeCurrent();
    system = &world.CreateGameObject("Smoke").AddComponent<engine::ParticleSystem>();
    system->rateOverTime = 30;
    // A range with equal ends, so every particle lives exactly one second and the counts can be
    // predicted.
    system->startLifetime = {1, 1};
    system->maxParticles = 100;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(1.0 / 30);
  }

  engine::World world;
  // Refers to a component in the world above, so it is not deleted here.
  engine::ParticleSystem* system;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateWhilePlayingAndFinishesAfterStop) {
  Run(5);
  EXPECT_EQ(system->particleCount(), 0) << "nothing before Play";
  system->Play();
  Run(15);  // half a second at 30 per second
  // The tolerance of one leaves room for rounding in the summed frame times.
  EXPECT_NEAR(system->particleCount(), 15, 1);
  EXPECT_TRUE(system->isEmitting());

  system->Stop();
  EXPECT_FALSE(system->isEmitting());
  EXPECT_TRUE(system->isPlaying()) << "live particles keep it playing";
  const int live = system->particleCount();
  Run(3);
  EXPECT_LE(system->particleCount(), live);
  Run(40);  // past every particle's one-second life
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, BurstCapAndClear) {
  system->rateOverTime = 0;
  system->burstCount = 250;
  system->Play();
  // No frame has run since Play, so the burst of 250 comes from Play itself and is cut to the cap
  // of 100.
  EXPECT_EQ(system->particleCount(), 100) << "never more than maxParticles";
  system->Clear();
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, NoAllocationOnceRunning) {
  system->Play();
  Run(2);
  // Growing the storage would normally move it, so an unchanged address shows that it was reused.
  // The 90 frames last three seconds, long enough for particles to die and be replaced several
  // times.
  const auto* buffer = system->particles().data();
  Run(90);
  EXPECT_EQ(system->particles().data(), buffer);
}

TEST_F(ParticleSystemTest, OneShotStopsEmittingAfterItsDuration) {
  system->looping = false;
  system->duration = 0.2f;
  system->Play();
  Run(10);
  EXPECT_FALSE(system->isEmitting());
  // 0.2 s at 30 per second gives 6. Ten frames are a third of a second, so none of them has died
  // yet.
  EXPECT_NEAR(system->particleCount(), 6, 1);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
  auto& twin = world.CreateGameObject("Twin").AddComponent<engine::ParticleSystem>();
  twin.rateOverTime = 30;
  twin.startLifetime = {0.5f, 1.5f};
  twin.startSpeed = {1, 4};
  twin.maxParticles = 100;
  system->startLifetime = twin.startLifetime;
  system->startSpeed = twin.startSpeed;
  system->randomSeed = twin.randomSeed = 42;
  system->Play();
  twin.Play();
  Run(20);
  ASSERT_EQ(system->particleCount(), twin.particleCount());
  for (int i = 0; i < system->particleCount(); ++i) {
    // Compared exactly: equal seeds, settings and frame steps must draw the same random values in
    // the same order.
    EXPECT_EQ(system->particles()[static_cast<size_t>(i)].position,
              twin.particles()[static_cast<size_t>(i)].position);
  }
}

TEST_F(ParticleSystemTest, GravityPullsAndConeAimsAlongForward) {
  system->startSpeed = {5, 5};
  system->shapeAngle = 0;
  system->shapeRadius = 0;
  system->gravityModifier = 1;
  system->rateOverTime = 0;
  system->burstCount = 1;
  system->gameObject().transform().SetLocalEulerAngles({0, 90, 0});  // forward is +x
  system->Play();
  const glm::vec3 start = system->particles()[0].velocity;
  EXPECT_NEAR(start.x, 5, 1e-4f);
  // Moves this system on by half a second without a world frame. At speed 5 that is about 2.5
  // units along x.
  system->Simulate(0.5f);
  const auto& p = system->particles()[0];
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f);
  EXPECT_GT(p.position.x, 2.0f);
}

}  // namespace
