// Makes the UI element it sits on a play-area surface (see IPlayAreaSurface): a full-screen
// button such as "Tap to start" takes the space bar's and a pad's A presses as it takes a touch.
// It has no state and no behaviour of its own; the event system finds it under the press.
#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class PlayAreaSurface : public Behaviour<PlayAreaSurface>, public IPlayAreaSurface {
 public:
  PlayAreaSurface() = default;
  PlayAreaSurface(const PlayAreaSurface& other) : Behaviour(other) {}
};

}  // namespace engine::ui
