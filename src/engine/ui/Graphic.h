// Base of everything the UI draws (images and labels): a colour with alpha, whether pointer
// raycasts see it, and a tint that a button or slider lays over it for its pressed and disabled
// looks. The renderer draws DrawColor(), the colour times the tint. A graphic is shown while its
// object is active and the component is enabled; it needs a RectTransform on the same object.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
 public:
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& color);
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor({color_.r, color_.g, color_.b, alpha}); }

  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  const glm::vec4& tint() const { return tint_; }
  void SetTint(const glm::vec4& tint) { tint_ = tint; }
  glm::vec4 DrawColor() const { return color_ * tint_; }

  // Null when the object lacks one (then the graphic is neither drawn nor hit).
  RectTransform* rectTransform() const;

 protected:
  virtual void OnColorChanged() {}

 private:
  glm::vec4 color_{1};
  glm::vec4 tint_{1};
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
