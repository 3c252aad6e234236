// The engine's random numbers: one generator for the whole game, seeded from the clock unless
// --seed fixes it, so a run with a seed repeats every draw.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <random>

namespace engine {

class Random {
 public:
  static void InitState(std::uint64_t seed) { Generator().seed(seed); }
  // A float in [min, max], both ends included: a draw may land on either bound.
  static float Range(float min, float max);
  // An int in [min, max): the upper bound is excluded, so Range(0, size) is an index; min when
  // empty.
  static int Range(int min, int max);
  static float value() { return Range(0.0f, 1.0f); }
  // A point inside or on the unit sphere.
  static glm::vec3 insideUnitSphere();

 private:
  static std::mt19937_64& Generator();
};

}  // namespace engine
