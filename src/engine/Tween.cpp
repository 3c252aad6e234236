/*
 * Passes each handle call on to the shared TweenCore, which reads the new settings at its next
 * step. A handle without a core drops the call and reports zero or false.
 */
#include "engine/Tween.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // A negative or NaN delay fails the comparison and is stored as 0.
  if (core_) core_->delaySeconds = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (core_) core_->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (core_) core_->SetTarget(&target);
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (core_) core_->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (core_) core_->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!core_) return;
  // Reaching the end already kills the core, so the Kill below then returns at once. A nested
  // tween skips the jump and is simply ended.
  if (complete) Complete();
  core_->Kill();
}

void Tween::Complete() {
  // A nested tween belongs to its sequence's timeline; only the sequence may move it.
  if (core_ && !core_->isNested()) core_->Complete();
}

void Tween::Pause() {
  if (core_) core_->paused = true;
}

void Tween::Play() {
  if (core_) core_->paused = false;
}

bool Tween::IsActive() const { return core_ && !core_->isKilled(); }

// Also true while the delay is still running.
bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }

// Stays false for a tween killed early. Inside the completion callback both this and IsActive()
// are true.
bool Tween::IsComplete() const { return core_ && core_->isComplete(); }

float Tween::Duration() const { return core_ ? static_cast<float>(core_->DurationSeconds()) : 0; }

// Stops at delay plus duration: a 0.5 s delay and a 1 s tween end at 1.5, while Duration() says 1.
float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->elapsedSeconds()) : 0; }

}  // namespace engine
