// Makes a button pulse gently (grow by a tenth and shrink back, a second each way) while it is
// shown, to draw the player's eye. A scale tween already running when the button is disabled
// finishes by itself.
#pragma once

#include "engine/Component.h"

namespace tl {

class AnimationButton : public engine::Behaviour<AnimationButton> {
 public:
  engine::Routine AnimateButton();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::RoutineHandle _animationRoutine;
};

}  // namespace tl
