// A scroll view: dragging anywhere on it (its own raycast-target graphic, or anything inside it
// that does not take drags itself, buttons included) moves its content strip under the finger,
// and a released strip glides on with the finger's speed and slows to a stop. A new press on
// the view stops the glide. It keeps no bounds of its own: whatever holds the strip in place
// (a clamper) acts on the anchored position after it. Runs on unscaled time, so the strip still
// scrolls while the game is frozen.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  // How much of the glide's speed is left after one second.
  static constexpr float kDefaultDecelerationRate = 0.135f;
  // Below this speed (units of the content's parent per second) a glide ends.
  static constexpr float kStopSpeed = 1;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = WeakRef<RectTransform>(content); }
  // Which axes follow the finger.
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  // Whether a released strip glides on.
  bool inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

  // The content's speed, units of its parent's space per second.
  glm::vec2 velocity() const { return velocity_; }
  bool isDragging() const { return isDragging_; }
  void StopMovement() { velocity_ = glm::vec2(0); }

  void OnInitializePotentialDrag(const PointerEventData& eventData) override;
  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEndDrag(const PointerEventData& eventData) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  // The axes that follow the finger kept, the others zeroed.
  glm::vec2 Masked(glm::vec2 v) const;

  WeakRef<RectTransform> content_;
  bool horizontal_ = true;
  bool vertical_ = false;
  bool inertia_ = true;
  float decelerationRate_ = kDefaultDecelerationRate;
  glm::vec2 velocity_{0};
  glm::vec2 previousPosition_{0};
  bool isDragging_ = false;
};

}  // namespace engine::ui
