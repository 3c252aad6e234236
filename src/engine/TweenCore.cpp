#include "engine/TweenCore.h"

#include <algorithm>

namespace engine {

namespace {
// Durations arrive as floats and frame times as doubles: 0.1f is a hair over three frames of
// 1/30 s. Within this much of the end a tween counts as there, so it ends on the frame one
// expects.
constexpr double kEndToleranceSeconds = 1e-6;
}  // namespace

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
  elapsed_ = elapsedSeconds + kEndToleranceSeconds >= end ? end : elapsedSeconds;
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
