// The knob of a two-state switch in the settings panel: it slides to the right end (on) or the
// left end (off) with the tween library's default ease. A new slide replaces one still running.
#pragma once

#include "engine/Tween.h"

namespace engine::ui {
class RectTransform;
}

namespace tl {

class SwitchKnob {
 public:
  // Anchored x of the knob, canvas units.
  static constexpr float kOnX = 58;
  static constexpr float kOffX = -58;
  static constexpr float kSlideSeconds = 0.1f;

  void SlideTo(engine::ui::RectTransform& knob, bool isOn);

 private:
  engine::Tween _slide;
};

}  // namespace tl
