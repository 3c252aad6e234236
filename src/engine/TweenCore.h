// The running state of one tween, shared by the tween manager and every Tween handle to it.
// It tracks the time since the tween was made (its delay included), the optional target whose
// destruction ends it quietly, and its callbacks. Moving it forward runs, in this order: the
// start callback (once, when the delay is over and the start value has been read), the value
// for the new time, the update callback, and at the end the completion callback, after which
// the tween is dead. Subclasses say how long they last and what a point in time looks like.
#pragma once

#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/Object.h"

namespace engine {

class TweenCore {
 public:
  TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore() = default;

  Ease ease = kDefaultEase;
  double delaySeconds = 0;
  // Runs on unscaled time, so a time scale of 0 does not hold it.
  bool ignoreTimeScale = false;
  bool paused = false;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  // Once `target` is destroyed the tween ends without another call.
  void SetTarget(const Object* target);
  bool IsTargeting(const Object& target) const { return target_ == &target; }

  // Seconds from the end of the delay to the end.
  virtual double DurationSeconds() const = 0;
  double elapsedSeconds() const { return elapsed_; }
  bool isKilled() const { return killed_; }
  bool isComplete() const { return completed_; }
  bool isStarted() const { return started_; }
  // Driven by a sequence rather than by the manager.
  bool isNested() const { return nested_; }
  void MarkNested() { nested_ = true; }

  // Moves to `elapsedSeconds` since the tween was made, delay included, running its callbacks.
  void Goto(double elapsedSeconds);
  void Advance(double deltaSeconds) { Goto(elapsed_ + deltaSeconds); }
  // Jumps to the end, with the callbacks of a tween that got there.
  void Complete() { Goto(delaySeconds + DurationSeconds()); }
  // Ends the tween without further calls.
  void Kill();

 protected:
  // Reads the start value, once the delay is over.
  virtual void Startup() {}
  // Shows the tween `seconds` after the end of its delay (0 to DurationSeconds()).
  virtual void ApplyAt(double seconds) = 0;
  virtual void OnKilled() {}

 private:
  bool HasLostTarget() const { return hasTarget_ && targetAlive_.expired(); }

  const Object* target_ = nullptr;
  std::weak_ptr<const int> targetAlive_;
  bool hasTarget_ = false;
  double elapsed_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool nested_ = false;
};

}  // namespace engine
