// Advances the world's tweens once a frame (the frame's tween phase), each on scaled or unscaled
// time as it asks. Tweens made during the phase (in a tween callback) first move in the next
// frame's phase; ended tweens and tweens taken into a sequence are dropped at the end of the
// phase. An exception escaping a tween's callback is reported and ends that tween only. A frame
// allocates nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/TweenCore.h"

namespace engine {

class Object;

class TweenManager {
 public:
  void Add(std::shared_ptr<TweenCore> tween);
  void Update(double scaledDeltaSeconds, double unscaledDeltaSeconds);

  // Ends every tween tied to `target`, jumping each to its end first when `complete` is set.
  void Kill(const Object& target, bool complete = false);
  bool IsTweening(const Object& target) const;
  // Tweens still running on their own (not counting those inside sequences).
  size_t ActiveCount() const;

 private:
  std::vector<std::shared_ptr<TweenCore>> tweens_;  // in the order they were made
};

}  // namespace engine
