/*
 * Stores a changed colour and fires the hook, ignoring equal values, and finds the rectangle
 * afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::SetColor(const glm::vec4& color) {
  if (color == color_) return;
  color_ = color;
  OnColorChanged();
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

}  // namespace engine::ui
