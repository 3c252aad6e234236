/*
 * Supplies a getter and a setter for one property of a component and leaves the timing to the
 * engine's tweens. TweenOf is the shared path: it binds both to the component, takes the value
 * type from the end value and sets the component as the tween's target.
 */
#include "engine/ui/UiTweens.h"

#include "engine/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// A tween of one property of a UI component, tied to that component.
template <class T, class Target, class Get, class Set>
Tween TweenOf(Target& target, Get get, Set set, T end, float seconds) {
  // The closures are kept beyond this call, so they copy a pointer to the component; SetTarget
  // below is what ties the tween to that component's lifetime.
  Target* t = &target;
  return Tweens::To<T>([t, get] { return get(*t); }, [t, set](T v) { set(*t, v); }, end, seconds)
      .SetTarget(target);
}

}  // namespace

Tween DOAnchorPos(RectTransform& rect, glm::vec2 anchoredPosition, float seconds) {
  return TweenOf(
      rect, [](const RectTransform& r) { return r.anchoredPosition(); },
      [](RectTransform& r, glm::vec2 v) { r.SetAnchoredPosition(v); }, anchoredPosition, seconds);
}

Tween DOAnchorPosX(RectTransform& rect, float x, float seconds) {
  return TweenOf(
      rect, [](const RectTransform& r) { return r.anchoredPosition().x; },
      [](RectTransform& r, float v) {
        // The current y is read at every step, so a DOAnchorPosY or other code can move y
        // meanwhile without this tween putting it back.
        r.SetAnchoredPosition({v, r.anchoredPosition().y});
      },
      x, seconds);
}

Tween DOAnchorPosY(RectTransform& rect, float y, float seconds) {
  return TweenOf(
      rect, [](const RectTransform& r) { return r.anchoredPosition().y; },
      [](RectTransform& r, float v) {
        // Likewise keeps whatever x is at this step.
        r.SetAnchoredPosition({r.anchoredPosition().x, v});
      },
      y, seconds);
}

Tween DOSizeDelta(RectTransform& rect, glm::vec2 sizeDelta, float seconds) {
  return TweenOf(
      rect, [](const RectTransform& r) { return r.sizeDelta(); },
      [](RectTransform& r, glm::vec2 v) { r.SetSizeDelta(v); }, sizeDelta, seconds);
}

Tween DOFade(Graphic& graphic, float alpha, float seconds) {
  return TweenOf(
      graphic, [](const Graphic& g) { return g.alpha(); },
      [](Graphic& g, float v) { g.SetAlpha(v); }, alpha, seconds);
}

// Writes all four channels, alpha included, so a DOFade running on the same graphic would compete
// with it.
Tween DOColor(Graphic& graphic, glm::vec4 color, float seconds) {
  return TweenOf(
      graphic, [](const Graphic& g) { return g.color(); },
      [](Graphic& g, glm::vec4 v) { g.SetColor(v); }, color, seconds);
}

}  // namespace engine::ui
