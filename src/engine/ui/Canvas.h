// The root of a UI: a reference canvas of 1080 x 1920 units scaled to the screen. The scale
// keeps the whole reference canvas visible: it matches the screen's width or its height,
// whichever gives the smaller factor, and the canvas then grows in the other direction to cover
// the whole screen (a taller phone gets more canvas at the top and bottom, never a cropped one).
// Canvas space runs from the bottom-left corner, x right, y up (see RectTransform).
//
// The canvas also answers in which order its graphics are drawn: depth first through the
// hierarchy, parents before children, earlier siblings before later ones, so later siblings
// are on top. Only active objects' enabled graphics take part; a nested canvas draws its own.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"

namespace engine {
class World;
}

namespace engine::ui {

class Graphic;

class Canvas : public Behaviour<Canvas> {
 public:
  static constexpr glm::vec2 kReferenceResolution{1080, 1920};

  ~Canvas() override;

  glm::vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(glm::vec2 resolution) { referenceResolution_ = resolution; }
  // Canvases with a higher order are drawn later and hit first.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Screen pixels per canvas unit, for the current screen size.
  float scaleFactor() const;
  // The canvas's size in canvas units: the screen's size divided by the scale factor.
  glm::vec2 size() const;

  // Screen pixels (origin bottom-left, as the engine reports the pointer) and canvas space.
  glm::vec2 ScreenToCanvas(glm::vec2 screenPixels) const;
  glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
  // Canvas space and the automation scripts' units (canvas units, origin top-left, y down).
  glm::vec2 CanvasToTopLeft(glm::vec2 canvasPoint) const;
  glm::vec2 TopLeftToCanvas(glm::vec2 topLeftPoint) const;
  glm::vec2 TopLeftToScreen(glm::vec2 topLeftPoint) const;
  glm::vec2 ScreenToTopLeft(glm::vec2 screenPixels) const;

  // This canvas's shown graphics in drawing order (bottom first), appended to `graphics`.
  void CollectGraphics(std::vector<Graphic*>& graphics) const;

  // The enabled canvases of `world` in drawing order (by sorting order, then enabling order).
  static std::vector<Canvas*> ActiveCanvases(const World& world);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec2 referenceResolution_ = kReferenceResolution;
  int sortingOrder_ = 0;
};

}  // namespace engine::ui
