/*
 * Tests the pointer against the graphics one canvas draws and appends the hits to the caller's
 * list, after converting the point once to canvas units.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Canvas* GraphicRaycaster::canvas() const { return gameObject().GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& results) const {
  const Canvas* own = canvas();
  if (!own || !own->isActiveAndEnabled() || !isActiveAndEnabled()) return;
  const glm::vec2 point = own->ScreenToCanvas(eventData.position);
  drawn_.clear();
  own->CollectGraphics(drawn_);
  // Runs backwards because later graphics lie on top: with three drawn, depth 2 is appended first.
  // Testing before decrementing keeps the unsigned index valid, even for an empty list.
  for (size_t i = drawn_.size(); i-- > 0;) {
    Graphic* graphic = drawn_[i];
    if (!graphic->raycastTarget()) continue;
    const RectTransform* rect = graphic->rectTransform();
    if (!rect || !rect->ContainsCanvasPoint(point)) continue;
    results.push_back({&graphic->gameObject(), graphic, static_cast<int>(i), own->sortingOrder()});
  }
}

}  // namespace engine::ui
