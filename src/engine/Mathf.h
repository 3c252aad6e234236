// The engine's float helpers, with its exact rounding and clamping rules.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace engine::Mathf {

inline float Clamp(float value, float min, float max) { return std::clamp(value, min, max); }
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float value) {
  return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}
// Rounds half to even (2.5 -> 2, 3.5 -> 4): the rule the game's numbers were tuned with.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
inline bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.1754944e-38f * 8);
}

// Vector interpolation clamps t to [0, 1]: an overshooting t never carries past the end.
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) {
  return a + (b - a) * Clamp01(t);
}

}  // namespace engine::Mathf
