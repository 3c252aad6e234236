// Emits and simulates particles (tyre smoke, hood dust, upgrade sparks, exhaust flame) in the
// engine's Update, so headless runs see the same particles a window draws. Particles live in
// world space in a buffer sized once to `maxParticles`; a frame never allocates. The random
// stream is the system's own, seeded by `randomSeed`, so a run repeats exactly.
// Play starts emitting (and fires the burst); Stop stops emitting and lets live particles finish;
// Clear removes the live particles. The renderer draws them as camera-facing quads whose colour
// and size move from their start values to the end values over each particle's life.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Behaviour<ParticleSystem> {
 public:
  enum class Shape { kCone, kSphere };

  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;
    float spin;  // a fixed random per particle, for the quad's rotation
  };

  // A value drawn uniformly between min and max for each particle.
  struct Range {
    float min;
    float max;
  };

  // How long one emission cycle lasts (seconds); a looping system repeats it.
  float duration = 1;
  bool looping = true;
  bool playOnAwake = false;
  Range startLifetime{1, 1};
  Range startSpeed{1, 1};
  Range startSize{0.5f, 0.5f};
  glm::vec4 startColor{1};
  glm::vec4 endColor{1, 1, 1, 0};
  // Size at the end of life as a multiple of the start size.
  float endSizeMultiplier = 1;
  // Multiple of 9.81 m/s² pulling down (negative lifts, as hot smoke does).
  float gravityModifier = 0;
  // Fraction of the speed lost per second.
  float drag = 0;
  float rateOverTime = 10;
  // Particles emitted at once on Play.
  int burstCount = 0;
  int maxParticles = 64;
  Shape shape = Shape::kCone;
  // Cone: half-angle in degrees around the forward axis and the radius of its base.
  float shapeAngle = 25;
  float shapeRadius = 0.1f;
  // Glowing particles (flame, sparks) add light instead of covering what is behind.
  bool additive = false;
  std::uint32_t randomSeed = 1;

  void Play();
  void Stop();
  void Clear();
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  const std::vector<Particle>& particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // Advances by `seconds`: ages, moves and retires particles, then emits. Update calls this
  // with the scaled frame time.
  void Simulate(float seconds);

 protected:
  void Awake() override;
  void Update() override;

 private:
  float Random01();
  float Draw(const Range& range) { return range.min + (range.max - range.min) * Random01(); }
  void Emit(int count);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  std::uint32_t state_ = 0;
};

}  // namespace engine
