// Steps the toolkit's local services once a frame with the unscaled frame time, so that their
// delays and countdowns follow real time (a paused game still finishes an ad) and every
// notification reaches the toolkit on the main thread during the frame.
//
// Create builds the toolkit's scene object: a canvas drawn above the game's UI carrying this
// driver and the test advertisements' view. The game's scene composition calls it once.
#pragma once

#include "engine/Component.h"
#include "engine/World.h"

namespace tl {

class ToolkitDriver : public engine::Behaviour<ToolkitDriver> {
 public:
  static constexpr int kCanvasSortingOrder = 1000;  // above every game canvas

  static ToolkitDriver& Create(engine::World& world);

 protected:
  void Update() override;
};

}  // namespace tl
