// Steps the toolkit's local services once a frame with the unscaled frame time, so that their
// delays and countdowns follow real time (a paused game still finishes an ad) and every
// notification reaches the toolkit on the main thread during the frame. One lives in the game
// scene, created by the scene's composition next to the toolkit's start-up.
#pragma once

#include "engine/Component.h"

namespace tl {

class ToolkitDriver : public engine::Behaviour<ToolkitDriver> {
 protected:
  void Update() override;
};

}  // namespace tl
