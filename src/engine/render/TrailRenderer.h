// A ribbon left behind a moving object (skid trails behind the rear wheels). Each frame it
// records where its object is; a point lingers for `time` seconds of game time, so a time of 0
// leaves no trail. Points live in a fixed ring of `kMaxPoints`; a frame never allocates.
// A flat trail lies on the ground (widened across its direction, in the horizontal plane); any
// other trail faces the camera.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

class TrailRenderer : public Behaviour<TrailRenderer> {
 public:
  static constexpr int kMaxPoints = 96;

  struct Point {
    glm::vec3 position;
    float birthTime;
  };

  float time = 1;  // seconds a point lingers
  float startWidth = 0.3f;
  float endWidth = 0.3f;
  glm::vec4 startColor{0.1f, 0.1f, 0.1f, 0.7f};
  glm::vec4 endColor{0.1f, 0.1f, 0.1f, 0};
  bool emitting = true;
  bool flat = true;
  // A new point is recorded once the object has moved this far from the last one.
  float minVertexDistance = 0.15f;

  void Clear() { count_ = 0; }
  int pointCount() const { return count_; }
  // Oldest first.
  const Point& point(int i) const {
    return points_[static_cast<size_t>((first_ + i) % kMaxPoints)];
  }
  // Game time of the last update, against which the points' ages are measured.
  float now() const { return now_; }

  // Records `position` at game time `now` and forgets points older than `time`.
  void Advance(glm::vec3 position, float now);

 protected:
  void Update() override;

 private:
  std::array<Point, kMaxPoints> points_{};
  int first_ = 0;
  int count_ = 0;
  float now_ = 0;
};

}  // namespace engine
