// A handle to a running tween, as game code holds one. Handles are cheap to copy and all refer
// to the same tween; a default-made handle, or one whose tween has ended, is safe to use: its
// setters and Kill do nothing and IsActive() is false. The setters return the handle, so a tween
// reads as one chain:
//   DOScale(transform, 0.5f, 0.5f).SetEase(Ease::Linear).OnComplete([this] { Reload(); });
// A tween's first step is in the first tween phase after it was made: made during Update or a
// routine, it already moves by that frame's delta; made inside a tween callback, it waits for
// the next frame. A step with no elapsed time (the time scale at 0) changes nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/TweenCore.h"

namespace engine {

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  // Waits this many seconds before starting; the start value is read when the wait is over.
  Tween& SetDelay(float seconds);
  // With true the tween runs on unscaled time and ignores the time scale.
  Tween& SetUpdate(bool ignoreTimeScale);
  // Ties the tween to `target`: once the target is destroyed the tween ends without a call.
  Tween& SetTarget(const Object& target);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  // Ends the tween; with `complete` it first jumps to its end, with the end's callbacks.
  void Kill(bool complete = false);
  // Jumps to the end: the end value, then the update and completion callbacks.
  void Complete();
  void Pause();
  void Play();

  // Not yet ended (completed or killed).
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  float Duration() const;
  // Seconds since the tween was made, its delay included.
  float Elapsed() const;

  const std::shared_ptr<TweenCore>& core() const { return core_; }

 private:
  std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
