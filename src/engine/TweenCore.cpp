#include "engine/TweenCore.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

void TweenCore::SetTarget(const Object* target) {
  target_ = target;
  hasTarget_ = target != nullptr;
  targetAlive_ = target ? target->LifeToken() : std::weak_ptr<const int>();
}

void TweenCore::Goto(double elapsedSeconds) {
  if (killed_ || completed_) return;
  if (HasLostTarget()) {
    Kill();
    return;
  }
  const double end = delaySeconds + DurationSeconds();
  // Durations arrive as floats: 0.1f is a hair over three frames of 1/30 s, and still ends on
  // the third.
  elapsed_ = HasReached(elapsedSeconds, MomentAfter(0, end)) ? end : elapsedSeconds;
  if (elapsed_ < delaySeconds) return;
  if (!started_) {
    started_ = true;
    Startup();
    if (onStart) onStart();
    if (killed_) return;
  }
  ApplyAt(elapsed_ - delaySeconds);
  if (onUpdate) onUpdate();
  if (killed_ || elapsed_ < end) return;
  completed_ = true;
  if (onComplete) onComplete();
  Kill();
}

void TweenCore::Kill() {
  if (killed_) return;
  killed_ = true;
  OnKilled();
}

}  // namespace engine
