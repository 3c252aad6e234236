// The running state of a sequence: tweens, callbacks and pauses laid out on one timeline that
// plays linearly, whatever ease the sequence is given; each nested tween keeps its own ease and
// delay and runs its own callbacks as the timeline passes it. Items are placed while the
// sequence is built; once it has started, its layout is fixed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
 public:
  // Places `tween` after everything so far.
  void Append(std::shared_ptr<TweenCore> tween);
  // Places `tween` at the start of the last appended item, so that they run together.
  void Join(std::shared_ptr<TweenCore> tween);
  void Insert(double atSeconds, std::shared_ptr<TweenCore> tween);
  void AppendCallback(std::function<void()> callback);
  void InsertCallback(double atSeconds, std::function<void()> callback);
  void AppendInterval(double seconds);

  double DurationSeconds() const override { return duration_; }

 protected:
  void Startup() override;
  void ApplyAt(double seconds) override;
  void OnKilled() override;

 private:
  struct Item {
    double startSeconds;
    std::shared_ptr<TweenCore> tween;  // or else a callback
    std::function<void()> callback;
    bool done = false;
  };

  // False (with a logged reason) once the sequence has started or for an unusable tween.
  bool CanPlace(const TweenCore* tween) const;
  void Place(double atSeconds, std::shared_ptr<TweenCore> tween);

  std::vector<Item> items_;
  double duration_ = 0;
  double lastAppendSeconds_ = 0;
};

}  // namespace engine
