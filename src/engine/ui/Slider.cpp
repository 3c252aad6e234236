/*
 * Keeps a value from 0 to 1 and places the fill and handle by moving their anchors. Pointer
 * presses and drags become a fraction of the track's width and go through the same Set as calls
 * from code, so clamping and change detection apply to both.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
  value = std::clamp(value, 0.0f, 1.0f);
  // Stops repeats, including a listener that sets the same value again from inside the event.
  if (value == value_) return;
  value_ = value;
  UpdateVisuals();
  // Fired last, so listeners see the new value and the moved parts.
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = WeakRef<RectTransform>(fill);
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handleRect_ = WeakRef<RectTransform>(handle);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  if (RectTransform* fill = fillRect_.Get()) {
    fill->SetAnchorMax({value_, fill->anchorMax().y});
  }
  if (RectTransform* handle = handleRect_.Get()) {
    handle->SetAnchors({value_, handle->anchorMin().y}, {value_, handle->anchorMax().y});
  }
}

const RectTransform* Slider::Track() const {
  // The handle comes first, so its parent decides the track when both parts have one.
  for (const RectTransform* part : {handleRect_.Get(), fillRect_.Get()}) {
    if (part && part->parentRect()) return part->parentRect();
  }
  return gameObject().GetComponent<RectTransform>();
}

void Slider::FollowPointer(const PointerEventData& eventData) {
  const RectTransform* track = Track();
  const Canvas* canvas = track ? track->canvas() : nullptr;
  if (!canvas) return;
  const auto local = track->CanvasToLocalPoint(canvas->ScreenToCanvas(eventData.position));
  const Rect rect = track->rect();
  if (!local || rect.width() <= 0) return;
  // On a track running from -300 to 300, a pointer at 150 gives 450 / 600 = 0.75; a pointer past
  // either end is clamped in Set.
  SetValue((local->x - rect.min.x) / rect.width());
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  // The base method returns silently when it ignores a press, so the check is repeated here.
  if (IsInteractable()) FollowPointer(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
  if (IsInteractable()) FollowPointer(eventData);
}

void Slider::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  fillRect_ = WeakRef<RectTransform>(map.Map(fillRect_.Get()));
  handleRect_ = WeakRef<RectTransform>(map.Map(handleRect_.Get()));
}

}  // namespace engine::ui
