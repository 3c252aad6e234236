// The see-through overlay behind the open tuning bar: a press anywhere on it, off the bar,
// closes the tuning panel.
#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace tl {

class UiController;

class OverlapCloseTuningImage : public engine::Behaviour<OverlapCloseTuningImage>,
                                public engine::ui::IPointerDownHandler {
 public:
  UiController* uiController = nullptr;

  static void DescribeFields(engine::Fields<OverlapCloseTuningImage>& fields);

  void OnPointerDown(const engine::ui::PointerEventData& eventData) override;
};

}  // namespace tl
