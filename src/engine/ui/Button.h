// A pressable button. onClick fires when the pointer goes down on the button and comes up over
// the same button, while the button is interactable; a press that starts elsewhere, or a
// release elsewhere, clicks nothing.
#pragma once

#include <memory>

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

  UiEvent<> onClick;

  void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace engine::ui
