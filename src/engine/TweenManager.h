// Advances the world's tweens once a frame, on scaled or unscaled time as each tween asks.
#pragma once

namespace engine {

class TweenManager {
 public:
  void Update(double scaledDeltaSeconds, double unscaledDeltaSeconds);
};

}  // namespace engine
