// Finds the graphics of its canvas under the pointer. It sits on the canvas's object and sees
// only that canvas: every shown graphic that is a raycast target and whose rectangle, after its
// parents', rotation and scale, contains the pointer.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

class Canvas;
class Graphic;
class PointerEventData;

class GraphicRaycaster : public Behaviour<GraphicRaycaster> {
 public:
  GraphicRaycaster() = default;
  GraphicRaycaster(const GraphicRaycaster& other) : Behaviour(other) {}

  // Appends the hits at the event's position to `results`, topmost first.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  Canvas* canvas() const;

 private:
  mutable std::vector<Graphic*> drawn_;  // reused between raycasts
};

}  // namespace engine::ui
