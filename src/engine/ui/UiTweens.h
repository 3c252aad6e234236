// Ready-made tweens of UI elements: anchored position and size of a rectangle, colour and alpha
// of a graphic (image or label). Each is tied to its component and ends quietly when the
// component's object is destroyed.
#pragma once

#include <glm/glm.hpp>

#include "engine/Tween.h"

namespace engine::ui {

class Graphic;
class RectTransform;

Tween DOAnchorPos(RectTransform& rect, glm::vec2 anchoredPosition, float seconds);
Tween DOAnchorPosX(RectTransform& rect, float x, float seconds);
Tween DOAnchorPosY(RectTransform& rect, float y, float seconds);
Tween DOSizeDelta(RectTransform& rect, glm::vec2 sizeDelta, float seconds);
// Tweens only the alpha; the colour's other channels stay as they are while it runs.
Tween DOFade(Graphic& graphic, float alpha, float seconds);
Tween DOColor(Graphic& graphic, glm::vec4 color, float seconds);

}  // namespace engine::ui
