/*
 * Kills the stored slide before starting another, so two never pull one knob.
 */
#include "home/SwitchKnob.h"

#include "engine/ui/UiTweens.h"

namespace tl {

void SwitchKnob::SlideTo(engine::ui::RectTransform& knob, bool isOn) {
  _slide.Kill();
  _slide = engine::ui::DOAnchorPosX(knob, isOn ? kOnX : kOffX, kSlideSeconds);
}

}  // namespace tl
