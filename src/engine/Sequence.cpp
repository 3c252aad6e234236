/*
 * Passes each building call to the SequenceCore behind the handle and returns the handle, so that
 * calls can be chained. On an empty handle nothing is placed, and the chain carries on.
 */
#include "engine/Sequence.h"

namespace engine {

// Taking a SequenceCore here is what makes the unchecked downcast in sequence() valid.
Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

Sequence& Sequence::Append(const Tween& tween) {
  if (sequence()) sequence()->Append(tween.core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (sequence()) sequence()->Join(tween.core());
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (sequence()) sequence()->Insert(atSeconds, tween.core());
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (sequence()) sequence()->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (sequence()) sequence()->InsertCallback(atSeconds, std::move(callback));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (sequence()) sequence()->AppendInterval(seconds);
  return *this;
}

}  // namespace engine
