/*
 * Lays tweens and callbacks out by start time, then plays them as the timeline position moves.
 * Placing an item stretches the duration to cover it; Startup sorts the items, and ApplyAt relies
 * on that order to stop at the first one not yet due. A callback can kill the sequence while
 * ApplyAt is running, and OnKilled passes the kill on to the nested tweens.
 */
#include "engine/SequenceCore.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Time.h"

namespace engine {

// A null tween stands for a callback or an interval, for which only the started check matters.
bool SequenceCore::CanPlace(const TweenCore* tween) const {
  if (isStarted()) {
    Debug::LogError("A sequence cannot change once it has started");
    return false;
  }
  if (tween && (tween == this || tween->isNested() || tween->isStarted())) {
    Debug::LogError("Only a fresh tween that is in no other sequence can join a sequence");
    return false;
  }
  return true;
}

void SequenceCore::Place(double atSeconds, std::shared_ptr<TweenCore> tween) {
  tween->MarkNested();
  // Grows to the latest end, delay included: at 1.0 s an appended 0.5 s tween gives 1.5, and
  // joining one of 0.8 s gives 1.8, where the next Append starts.
  duration_ = std::max(duration_, atSeconds + tween->delaySeconds + tween->DurationSeconds());
  items_.push_back({atSeconds, std::move(tween), {}});
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
  if (!tween || !CanPlace(tween.get())) return;
  // Only this method moves the join point, so a Join after a callback or interval still goes back
  // to the last appended tween.
  lastAppendSeconds_ = duration_;
  Place(duration_, std::move(tween));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
  if (!tween || !CanPlace(tween.get())) return;
  Place(lastAppendSeconds_, std::move(tween));
}

void SequenceCore::Insert(double atSeconds, std::shared_ptr<TweenCore> tween) {
  if (!tween || !CanPlace(tween.get())) return;
  Place(std::max(0.0, atSeconds), std::move(tween));
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
  InsertCallback(duration_, std::move(callback));
}

void SequenceCore::InsertCallback(double atSeconds, std::function<void()> callback) {
  if (!callback || !CanPlace(nullptr)) return;
  atSeconds = std::max(0.0, atSeconds);
  duration_ = std::max(duration_, atSeconds);
  items_.push_back({atSeconds, nullptr, std::move(callback)});
}

void SequenceCore::AppendInterval(double seconds) {
  if (!CanPlace(nullptr)) return;
  // A pause is no item, just extra duration before whatever is appended next.
  duration_ += std::max(0.0, seconds);
}

void SequenceCore::Startup() {
  // Items run in timeline order; placed out of order (Insert), they are put in order once.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return a.startSeconds < b.startSeconds; });
}

void SequenceCore::ApplyAt(double seconds) {
  // Start times are sums of float durations: an item is due within the clocks' tolerance.
  const bool atEnd = HasReached(seconds, duration_);
  for (Item& item : items_) {
    if (isKilled()) return;  // a callback ended the sequence
    if (item.done) continue;
    if (!atEnd && !HasReached(seconds, item.startSeconds)) break;
    if (item.tween) {
      const double slot = item.tween->delaySeconds + item.tween->DurationSeconds();
      // Converts to the tween's own time: at 0.7 s an item that starts at 0.5 s goes to 0.2 s. At
      // the end the full slot is used, so rounding cannot leave a tween just short.
      item.tween->Goto(atEnd ? slot : std::clamp(seconds - item.startSeconds, 0.0, slot));
      item.done = item.tween->isKilled();
    } else {
      // Marked before the call, so the callback cannot run again if it leads back into ApplyAt.
      item.done = true;
      item.callback();
    }
  }
}

void SequenceCore::OnKilled() {
  for (Item& item : items_) {
    if (item.tween) item.tween->Kill();
  }
}

}  // namespace engine
