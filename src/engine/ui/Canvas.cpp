/*
 * Maps between screen and canvas space and decides what is drawn in which order. Canvases enter a
 * process-wide list while enabled, and ActiveCanvases filters it by world and sorts it. The
 * conversions recompute the scale from the current screen size on each call, so a resize needs no
 * notification.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

// Enabled canvases of every world, in the order they were enabled.
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

void Forget(Canvas* canvas) { std::erase(EnabledCanvases(), canvas); }

// A window with no area (minimised) lays the UI out as if it showed the reference canvas, so
// no rectangle collapses or divides by zero.
glm::vec2 ScreenSize(glm::vec2 reference) {
  if (Screen::width() <= 0 || Screen::height() <= 0) return reference;
  return {Screen::width(), Screen::height()};
}

// The root is exempt from the canvas test, or it would stop at its own Canvas. An inactive object
// ends the walk for its whole subtree.
void CollectFrom(const GameObject& object, std::vector<Graphic*>& graphics, bool isRoot) {
  if (!object.activeInHierarchy()) return;
  if (!isRoot && object.GetComponent<Canvas>()) return;
  for (const auto& component : object.components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic && graphic->isActiveAndEnabled()) graphics.push_back(graphic);
  }
  for (const auto& child : object.children()) CollectFrom(*child, graphics, false);
}

}  // namespace

// The list holds raw pointers, so a canvas must leave it before it dies. Forgetting one already
// removed does nothing.
Canvas::~Canvas() { Forget(this); }

void Canvas::OnEnable() {
  // A second entry would make ActiveCanvases return the canvas twice.
  if (std::find(EnabledCanvases().begin(), EnabledCanvases().end(), this) ==
      EnabledCanvases().end()) {
    EnabledCanvases().push_back(this);
  }
}

void Canvas::OnDisable() { Forget(this); }

float Canvas::scaleFactor() const {
  const glm::vec2 ratio = ScreenSize(referenceResolution_) / referenceResolution_;
  // A 540 x 1200 screen gives ratios 0.5 and 0.625, so the factor is 0.5 and size() is 1080 x
  // 2400.
  return std::min(ratio.x, ratio.y);
}

glm::vec2 Canvas::size() const { return ScreenSize(referenceResolution_) / scaleFactor(); }

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPixels) const {
  return screenPixels / scaleFactor();
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
  return canvasPoint * scaleFactor();
}

glm::vec2 Canvas::CanvasToTopLeft(glm::vec2 canvasPoint) const {
  // The flip uses the current height, not the reference height: on a canvas 2400 high, y 100
  // becomes 2300.
  return {canvasPoint.x, size().y - canvasPoint.y};
}

glm::vec2 Canvas::TopLeftToCanvas(glm::vec2 topLeftPoint) const {
  return {topLeftPoint.x, size().y - topLeftPoint.y};
}

glm::vec2 Canvas::TopLeftToScreen(glm::vec2 topLeftPoint) const {
  // The flip comes before the scaling because size() is in canvas units.
  return CanvasToScreen(TopLeftToCanvas(topLeftPoint));
}

glm::vec2 Canvas::ScreenToTopLeft(glm::vec2 screenPixels) const {
  return CanvasToTopLeft(ScreenToCanvas(screenPixels));
}

void Canvas::CollectGraphics(std::vector<Graphic*>& graphics) const {
  CollectFrom(gameObject(), graphics, true);
}

std::vector<Canvas*> Canvas::ActiveCanvases(const World& world) {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : EnabledCanvases()) {
    if (canvas->gameObject().world() == &world) canvases.push_back(canvas);
  }
  // The sort must be stable to keep enabling order among equals: A, B, C with orders 0, 1, 0
  // become A, C, B. EventSystem::RaycastAll walks the result backwards, so the last drawn is hit
  // first.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder_ < b->sortingOrder_;
  });
  return canvases;
}

}  // namespace engine::ui
