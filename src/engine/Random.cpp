/*
 * Turns draws from one shared generator into ranges and points, so an extra draw anywhere shifts
 * the later results.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine {

std::mt19937_64& Random::Generator() {
  static std::mt19937_64 generator(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

float Random::Range(float min, float max) {
  // Keeps the top 53 bits, which a double holds exactly; dividing by 2^53 - 1 lets unit reach 1.
  const double unit = static_cast<double>(Generator()() >> 11) * (1.0 / 9007199254740991.0);
  return static_cast<float>(min + (max - min) * unit);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> pick(min, max - 1);
  return pick(Generator());
}

glm::vec3 Random::insideUnitSphere() {
  for (;;) {
    const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    // Redrawing points in the cube's corners keeps the spread uniform, so the number of draws
    // varies.
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace engine
