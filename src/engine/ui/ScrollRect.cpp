/*
 * Turns pointer drags into moves of the content's anchored position, and a release into a glide
 * that dies away. OnDrag moves the strip, while Update measures the resulting speed from where the
 * strip stood a frame ago. OnEndDrag leaves that speed in place, and it is what the next Update
 * glides on.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// How quickly the measured speed follows the finger while dragging, per second.
constexpr float kVelocitySmoothing = 10;

}  // namespace

glm::vec2 ScrollRect::Masked(glm::vec2 v) const {
  return {horizontal_ ? v.x : 0, vertical_ ? v.y : 0};
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  RectTransform* content = content_.Get();
  if (!content) return;
  isDragging_ = true;
  velocity_ = glm::vec2(0);
  // Restarts the measurement here, so moves made before the drag do not count as finger speed.
  previousPosition_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
  RectTransform* content = content_.Get();
  if (!isDragging_ || !content) return;
  const Canvas* canvas = content->canvas();
  if (!canvas) return;
  // The finger's move in the space the anchored position is measured in, so a scaled parent
  // still keeps the strip under the finger.
  const glm::vec2 now = canvas->ScreenToCanvas(eventData.position);
  // Both ends of the move are converted as points, so their difference drops any offset between
  // the spaces and keeps the scale.
  const glm::vec2 before = canvas->ScreenToCanvas(eventData.position - eventData.delta);
  glm::vec2 move = now - before;
  if (const RectTransform* parent = content->parentRect()) {
    const auto localNow = parent->CanvasToLocalPoint(now);
    const auto localBefore = parent->CanvasToLocalPoint(before);
    if (!localNow || !localBefore) return;
    move = *localNow - *localBefore;
  }
  content->SetAnchoredPosition(content->anchoredPosition() + Masked(move));
}

void ScrollRect::OnEndDrag(const PointerEventData&) { isDragging_ = false; }

void ScrollRect::Update() {
  RectTransform* content = content_.Get();
  const float dt = Time::unscaledDeltaTime();
  if (!content || dt <= 0) return;
  const glm::vec2 position = content->anchoredPosition();
  if (isDragging_) {
    const glm::vec2 frameVelocity = (position - previousPosition_) / dt;
    // At 1/60 s a frame this closes a sixth of the gap; from 0.1 s up the cap makes it take the
    // frame's speed whole instead of overshooting.
    velocity_ += (frameVelocity - velocity_) * std::min(1.0f, dt * kVelocitySmoothing);
  } else if (velocity_ != glm::vec2(0)) {
    // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, 1000 units
    // per second become 135 after one second, however many frames that took.
    velocity_ = inertia_ ? velocity_ * std::pow(decelerationRate_, dt) : glm::vec2(0);
    // Multiplying alone would only creep towards zero, so a slow glide is cut off.
    if (glm::length(velocity_) < kStopSpeed) velocity_ = glm::vec2(0);
    content->SetAnchoredPosition(position + Masked(velocity_) * dt);
  }
  previousPosition_ = content->anchoredPosition();
}

void ScrollRect::OnDisable() {
  isDragging_ = false;
  StopMovement();
}

void ScrollRect::OnCloned(const CloneMap& map) {
  // The copied reference still names the original's content until it is mapped to the copy's.
  content_ = WeakRef<RectTransform>(map.Map(content_.Get()));
}

}  // namespace engine::ui
