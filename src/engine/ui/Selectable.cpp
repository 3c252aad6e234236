/*
 * Keeps the interactable switch and the pressed flag, and works the target graphic's tint out
 * afresh from both whenever either may have changed.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // A press under way is dropped, so enabling the control again does not bring back the pressed
  // look.
  if (!interactable) pressed_ = false;
  UpdateTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = WeakRef<Graphic>(graphic);
  UpdateTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  UpdateTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  UpdateTint();
}

// Not gated by IsInteractable, unlike the press, so a release clears the flag in any state.
void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  UpdateTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  UpdateTint();
}

void Selectable::OnCloned(const CloneMap& map) {
  targetGraphic_ = WeakRef<Graphic>(map.Map(targetGraphic_.Get()));
}

void Selectable::UpdateTint() {
  Graphic* graphic = targetGraphic_.Get();
  if (!graphic) return;
  if (!interactable_) {
    graphic->SetTint(colors_.disabledColor);
  } else {
    graphic->SetTint(pressed_ ? colors_.pressedColor : colors_.normalColor);
  }
}

}  // namespace engine::ui
