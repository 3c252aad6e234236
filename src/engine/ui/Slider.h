// A horizontal slider from 0 (left) to 1 (right). Pressing or dragging on it sets the value from
// where the pointer is along its track: the rectangle of the handle's parent, else of the
// fill's parent, else the slider's own. A changed value fires onValueChanged and moves the
// fill (its right anchor) and the handle (both its x anchors) to the value.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }

  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to [0, 1]; notifies only when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* fill);
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void FollowPointer(const PointerEventData& eventData);
  const RectTransform* Track() const;

  float value_ = 0;
  WeakRef<RectTransform> fillRect_;
  WeakRef<RectTransform> handleRect_;
};

}  // namespace engine::ui
