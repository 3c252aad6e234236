/*
 * Runs particles from birth to removal. Play resets the emission state and fires the burst; each
 * Simulate then ages and moves the live particles before it emits, so a newborn first moves on the
 * next step. Emitting and playing end separately: after Stop, isPlaying holds until a Simulate
 * finds the buffer empty.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
  // The only allocation: the buffer is sized once, before the first particle.
  particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::Random01() {
  // Zero marks an unseeded state, which xorshift could never leave. Play does not reset it, so a
  // second Play continues the sequence.
  if (state_ == 0) state_ = randomSeed == 0 ? 0x9E3779B9u : randomSeed;
  // xorshift32: cheap, and the same sequence on every platform.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  const glm::vec3 gravity(0, -9.81f * gravityModifier * seconds, 0);
  const float keep = std::max(0.0f, 1 - drag * seconds);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so the moved one is still aged in this
      // step.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity = (p.velocity + gravity) * keep;
    p.position += p.velocity * seconds;
    ++i;
  }
  if (emitting_) {
    cycleTime_ += seconds;
    emitDebt_ += rateOverTime * seconds;
    const int due = static_cast<int>(emitDebt_);
    // Keeps the fraction: at rate 10 and steps of 0.25 s, 2.5 are owed, 2 go out, and the next
    // step emits 3.
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (!looping && cycleTime_ >= duration) emitting_ = false;
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(int count) {
  const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
  // Particles beyond the room left are dropped, not owed to a later step.
  count = std::min(count, room);
  if (count <= 0) return;
  const Transform& t = transform();
  const glm::vec3 origin = t.position();
  const glm::quat rotation = t.rotation();
  const float coneTan = std::tan(glm::radians(std::clamp(shapeAngle, 0.0f, 89.0f)));
  for (int n = 0; n < count; ++n) {
    glm::vec3 local;
    glm::vec3 direction;
    const float angle = glm::two_pi<float>() * Random01();
    if (shape == Shape::kCone) {
      // The square root spreads points evenly over the disc's area; a plain random radius would
      // crowd the centre.
      const float r = std::sqrt(Random01());
      const glm::vec2 disc(std::cos(angle) * r, std::sin(angle) * r);
      local = glm::vec3(disc * shapeRadius, 0);
      direction = glm::normalize(glm::vec3(disc * coneTan, 1));
    } else {
      const float z = Random01() * 2 - 1;
      // Rounding must not put a negative number under the root.
      const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
      direction = glm::vec3(std::cos(angle) * ring, std::sin(angle) * ring, z);
      local = direction * shapeRadius * Random01();
    }
    Particle p;
    p.position = origin + rotation * local;
    p.velocity = rotation * direction * Draw(startSpeed);
    p.age = 0;
    p.lifetime = std::max(Draw(startLifetime), 1e-3f);
    p.size = Draw(startSize);
    p.spin = Random01() * glm::two_pi<float>();
    particles_.push_back(p);
  }
}

}  // namespace engine
