// A handle to a sequence: tweens, callbacks and pauses on one timeline that runs linearly.
//   Tweens::Sequence()
//       .Append(DOScale(car, 0.5f, 0.5f))
//       .AppendCallback([this] { LoadModel(); })
//       .Append(DOScale(car, 1.0f, 0.5f));
// A tween placed in a sequence is driven by it alone (its own delay and ease still apply, its
// time-scale setting does not); the sequence's own setters (SetUpdate, SetDelay, OnComplete)
// are those of Tween. Build a sequence in the frame it is made: once it has started, placing
// more items is refused with a logged error.
#pragma once

#include <functional>

#include "engine/SequenceCore.h"
#include "engine/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  // An empty handle; Tweens::Sequence() makes a running sequence.
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceCore> core);

  Sequence& Append(const Tween& tween);
  // Runs `tween` together with the last appended one (from the same start time).
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
  Sequence& AppendInterval(float seconds);

 private:
  SequenceCore* sequence() const { return static_cast<SequenceCore*>(core().get()); }
};

}  // namespace engine
