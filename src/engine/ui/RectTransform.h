// The layout of a UI element inside its parent's rectangle, as the authored UI describes it:
// the anchors (fractions of the parent's rectangle), the pivot (a fraction of the element's own
// rectangle), the anchored position (from the anchor reference point to the pivot) and the size
// delta (what the size adds to the anchors' span). The object's Transform supplies local
// rotation and scale about the pivot; its local position is not used for UI elements (use
// SetLocalPosition or SetPosition here).
//
// Canvas space: canvas units, origin at the canvas's bottom-left corner, x right, y up, the way
// the pointer's screen pixels run; Canvas converts to screen pixels and to the automation's
// top-left units. A rectangle with no RectTransform above it sits at the canvas origin.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>

#include "engine/Component.h"
#include "engine/Transform.h"  // rotation and scale come from the object's Transform
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Behaviour<RectTransform> {
 public:
  glm::vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 anchor) { anchorMin_ = anchor; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 anchor) { anchorMax_ = anchor; }
  // Both anchors at once: a point anchor when min == max, a stretch otherwise.
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  glm::vec2 pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
  glm::vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(glm::vec2 position) { anchoredPosition_ = position; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 size) { sizeDelta_ = size; }
  // For point anchors: size delta = size.
  void SetSize(glm::vec2 size) { sizeDelta_ = size - AnchorSpan(); }

  // The element's rectangle in its own space, relative to its pivot (unrotated, unscaled).
  Rect rect() const;
  // The pivot relative to the parent's pivot, in the parent's space (z is always 0).
  glm::vec3 localPosition() const;
  void SetLocalPosition(glm::vec3 position);
  // The pivot in canvas space.
  glm::vec2 position() const;
  void SetPosition(glm::vec2 canvasPoint);

  // From this element's space to canvas space, parents, rotation and scale included.
  glm::mat4 LocalToCanvasMatrix() const;
  // The rectangle's corners in canvas space: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec2, 4> GetWorldCorners() const;
  // A canvas point in this element's space; none while the element is scaled flat.
  std::optional<glm::vec2> CanvasToLocalPoint(glm::vec2 canvasPoint) const;
  bool ContainsCanvasPoint(glm::vec2 canvasPoint) const;

  // The RectTransform of the parent object, if it has one.
  RectTransform* parentRect() const;
  // The nearest canvas at or above this element.
  Canvas* canvas() const;

 private:
  struct Placement {
    glm::mat4 toCanvas;
    Rect rect;
  };
  Placement Place() const;
  glm::vec2 AnchorSpan() const;
  // The anchor reference point and span in the parent's space.
  void AnchorFrame(const Rect& parentRect, glm::vec2& reference, glm::vec2& span) const;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0};
  glm::vec2 sizeDelta_{100};
};

}  // namespace engine::ui
