/*
 * Works out where a UI element lies by walking up its parents on each query; nothing is cached, so
 * a changed anchor or parent shows at once. Place does the work: it gives the rectangle about the
 * pivot and the matrix to canvas space, which the position, corner and hit queries read. The
 * position setters run the anchor arithmetic backwards to find the anchored position.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
// Below this the element is drawn as a line or a point and nothing can be inside it.
constexpr float kFlatDeterminant = 1e-12f;

std::optional<glm::vec2> ToLocal(const glm::mat4& toCanvas, glm::vec2 canvasPoint) {
  // The UI is flat: only the matrix's x-y part matters, and inverting that alone keeps a
  // flattened z scale from hiding the element.
  const glm::mat2 linear{glm::vec2(toCanvas[0]), glm::vec2(toCanvas[1])};
  if (std::abs(glm::determinant(linear)) < kFlatDeterminant) return std::nullopt;
  // The translation comes off first, since the 2x2 inverse undoes only rotation and scale.
  return glm::inverse(linear) * (canvasPoint - glm::vec2(toCanvas[3]));
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
  GameObject* parent = gameObject().parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
  for (GameObject* object = &gameObject(); object; object = object->parent()) {
    if (Canvas* found = object->GetComponent<Canvas>()) return found;
  }
  return nullptr;
}

glm::vec2 RectTransform::AnchorSpan() const {
  const RectTransform* parent = parentRect();
  // Anchors 0 and 1 in a parent 300 wide span 300, so SetSize stores a width of 280 as -20.
  return parent ? (anchorMax_ - anchorMin_) * parent->rect().size() : glm::vec2(0);
}

void RectTransform::AnchorFrame(const Rect& parentRect, glm::vec2& reference,
                                glm::vec2& span) const {
  // For a parent from -100 to 100 with anchors 0.25 and 0.75, the corners are -50 and 50 and the
  // span is 100; a pivot of 0.25 then puts the reference at -25.
  const glm::vec2 minCorner = parentRect.min + anchorMin_ * parentRect.size();
  const glm::vec2 maxCorner = parentRect.min + anchorMax_ * parentRect.size();
  span = maxCorner - minCorner;
  reference = minCorner + span * pivot_;
}

RectTransform::Placement RectTransform::Place() const {
  // The canvas's own rectangle is the whole canvas, whatever its anchors say.
  if (const Canvas* own = gameObject().GetComponent<Canvas>()) {
    const glm::vec2 size = own->size();
    // A canvas 800 wide runs from -400 to 400 in its own space, and the translation by 400 maps
    // that to 0 to 800.
    return {glm::translate(glm::mat4(1), glm::vec3(size * 0.5f, 0)), {-size * 0.5f, size * 0.5f}};
  }
  // With no parent rectangle the anchors collapse onto the canvas origin, leaving the size delta
  // as the whole size.
  Placement parent{glm::mat4(1), {}};
  if (const RectTransform* parentRect = this->parentRect()) parent = parentRect->Place();
  glm::vec2 reference, span;
  AnchorFrame(parent.rect, reference, span);
  const glm::vec2 size = span + sizeDelta_;
  const glm::vec2 pivotPoint = reference + anchoredPosition_;
  const Transform& t = transform();
  // Applied right to left: scale, then rotation, then the move, so both act about the pivot.
  const glm::mat4 local = glm::translate(glm::mat4(1), glm::vec3(pivotPoint, 0)) *
                          glm::mat4_cast(t.localRotation()) *
                          glm::scale(glm::mat4(1), t.localScale());
  // The pivot is the local origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  return {parent.toCanvas * local, {-pivot_ * size, (glm::vec2(1) - pivot_) * size}};
}

Rect RectTransform::rect() const { return Place().rect; }

glm::mat4 RectTransform::LocalToCanvasMatrix() const { return Place().toCanvas; }

glm::vec3 RectTransform::localPosition() const {
  const RectTransform* parent = parentRect();
  glm::vec2 reference, span;
  AnchorFrame(parent ? parent->rect() : Rect{}, reference, span);
  return glm::vec3(reference + anchoredPosition_, 0);
}

void RectTransform::SetLocalPosition(glm::vec3 position) {
  const RectTransform* parent = parentRect();
  glm::vec2 reference, span;
  AnchorFrame(parent ? parent->rect() : Rect{}, reference, span);
  // Holds for the current anchors, pivot and parent size; changing those later can move the
  // element.
  anchoredPosition_ = glm::vec2(position) - reference;
}

glm::vec2 RectTransform::position() const { return glm::vec2(LocalToCanvasMatrix()[3]); }

void RectTransform::SetPosition(glm::vec2 canvasPoint) {
  const RectTransform* parent = parentRect();
  if (!parent) {
    SetLocalPosition(glm::vec3(canvasPoint, 0));
    return;
  }
  // A parent scaled flat has no inverse, so the element then keeps its old position.
  if (auto local = parent->CanvasToLocalPoint(canvasPoint)) SetLocalPosition(glm::vec3(*local, 0));
}

std::array<glm::vec2, 4> RectTransform::GetWorldCorners() const {
  const Placement placement = Place();
  const Rect& r = placement.rect;
  const glm::vec2 local[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
  std::array<glm::vec2, 4> corners;
  for (int i = 0; i < 4; ++i)
    corners[i] = glm::vec2(placement.toCanvas * glm::vec4(local[i], 0, 1));
  return corners;
}

std::optional<glm::vec2> RectTransform::CanvasToLocalPoint(glm::vec2 canvasPoint) const {
  return ToLocal(LocalToCanvasMatrix(), canvasPoint);
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 canvasPoint) const {
  const Placement placement = Place();
  // Testing in local space lets a rotated element be hit by its true shape, not its bounding box.
  const std::optional<glm::vec2> local = ToLocal(placement.toCanvas, canvasPoint);
  return local && placement.rect.Contains(*local);
}

}  // namespace engine::ui
