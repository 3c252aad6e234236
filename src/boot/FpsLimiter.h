// Caps the game at 30 frames a second; several cars move a fixed step per frame, so the cap is
// part of how fast they travel on screen.
#pragma once

#include "engine/Component.h"
#include "engine/World.h"

namespace tl {

class FpsLimiter : public engine::Behaviour<FpsLimiter> {
 public:
  static constexpr int kTargetFrameRate = 30;

 protected:
  void Start() override { engine::Application::SetTargetFrameRate(kTargetFrameRate); }
};

}  // namespace tl
