/*
 * Plans the whole swing in the constructor as a table of segments, each with its end time, length
 * and target offset. ApplyAt finds the segment holding the given time and sets the value relative
 * to start_, so Startup must run first. It keeps no position between calls, so times may come in
 * any order.
 */
#include "engine/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength) {
  const float length = glm::length(v);
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

}  // namespace

PunchTween::PunchTween(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       glm::vec3 punch, double seconds, int vibrato, float elasticity)
    : getter_(std::move(getter)), setter_(std::move(setter)), seconds_(seconds) {
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  const int n = std::max(
      2, static_cast<int>(std::floor(static_cast<float>(vibrato) * static_cast<float>(seconds))));
  const float strength = glm::length(punch);
  segments_.reserve(static_cast<size_t>(n));
  double end = 0;
  for (int i = 0; i < n; ++i) {
    // The weights 1 to n sum to n(n + 1)/2, so the lengths fill the duration: 4 segments over 1 s
    // last 0.1, 0.2, 0.3 and 0.4 s.
    const double length = seconds * 2.0 * (i + 1) / (static_cast<double>(n) * (n + 1));
    end += length;
    glm::vec3 offset{0};
    if (i == 0) {
      offset = punch;
    } else if (i < n - 1) {
      // With n = 4, strength 1 and elasticity 0.5, the offsets along the punch are 1, -0.375, 0.5
      // and 0.
      const float limit = strength * (1 - static_cast<float>(i) / static_cast<float>(n));
      offset =
          i % 2 == 1 ? -ClampMagnitude(punch, limit * elasticity) : ClampMagnitude(punch, limit);
    }
    segments_.push_back({end, length, offset});
  }
  segments_.back().endSeconds = seconds;  // no rounding gap before the end
}

void PunchTween::ApplyAt(double seconds) {
  glm::vec3 from{0};
  for (const Segment& segment : segments_) {
    // Strict, so at time 0 a zero duration skips every segment and nothing is divided by zero.
    if (seconds < segment.endSeconds) {
      const double into = seconds - (segment.endSeconds - segment.lengthSeconds);
      const float t = static_cast<float>(into / segment.lengthSeconds);
      setter_(start_ + from + (segment.offset - from) * ApplyEase(ease, t));
      return;
    }
    from = segment.offset;
  }
  setter_(start_ + segments_.back().offset);
}

}  // namespace engine
