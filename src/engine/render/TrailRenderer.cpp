#include "engine/render/TrailRenderer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

void TrailRenderer::Update() { Advance(transform().position(), Time::time()); }

void TrailRenderer::Advance(glm::vec3 position, float now) {
  now_ = now;
  while (count_ > 0 && now - point(0).birthTime >= time) {
    first_ = (first_ + 1) % kMaxPoints;
    --count_;
  }
  if (!emitting || time <= 0) return;
  if (count_ > 0) {
    const Point& last = point(count_ - 1);
    if (glm::distance(last.position, position) < minVertexDistance) return;
  }
  if (count_ == kMaxPoints) {
    // Full: the oldest point makes way, so a long trail shortens rather than stops.
    first_ = (first_ + 1) % kMaxPoints;
    --count_;
  }
  points_[static_cast<size_t>((first_ + count_) % kMaxPoints)] = {position, now};
  ++count_;
}

}  // namespace engine
