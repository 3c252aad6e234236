// A punch: the value kicks out by `punch` and swings back and forth around its start value with
// shrinking strength, ending exactly where it began. The swing is cut into n = max(2,
// floor(vibrato x duration)) segments whose lengths grow (segment i lasts duration x 2(i + 1) /
// (n(n + 1))); the first reaches start + punch, the odd ones the opposite side scaled by the
// elasticity, the even ones the punch side, each limited to |punch| x (1 - i/n), and the last
// returns to the start. Each segment follows the tween's ease (out-quad unless changed).
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/TweenCore.h"

namespace engine {

class PunchTween final : public TweenCore {
 public:
  PunchTween(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
             glm::vec3 punch, double seconds, int vibrato, float elasticity);

  double DurationSeconds() const override { return seconds_; }

 protected:
  void Startup() override { start_ = getter_(); }
  void ApplyAt(double seconds) override;

 private:
  struct Segment {
    double endSeconds;
    double lengthSeconds;
    glm::vec3 offset;  // from the start value, reached at the end of the segment
  };

  std::function<glm::vec3()> getter_;
  std::function<void(glm::vec3)> setter_;
  std::vector<Segment> segments_;
  glm::vec3 start_{0};
  double seconds_;
};

}  // namespace engine
