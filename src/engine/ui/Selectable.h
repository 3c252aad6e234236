// Base of the controls the player presses (buttons, sliders): whether they respond at all, and
// the tint they lay over their target graphic for the normal, pressed and disabled looks. A
// control that is not interactable ignores presses; its tint shows the disabled colour.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
  glm::vec4 normalColor{1};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable and on an active object, enabled.
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
  bool isPressed() const { return pressed_; }

  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void OnEnable() override { UpdateTint(); }
  void OnDisable() override;

 private:
  void UpdateTint();

  bool interactable_ = true;
  bool pressed_ = false;
  WeakRef<Graphic> targetGraphic_;
  ColorBlock colors_;
};

}  // namespace engine::ui
