#include "engine/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Check.h"

namespace engine {

namespace {
bool IsRunningAlone(const TweenCore& tween) { return !tween.isKilled() && !tween.isNested(); }
}  // namespace

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::Update(double scaledDeltaSeconds, double unscaledDeltaSeconds) {
  // Callbacks may add tweens (which wait for the next frame) but never remove any: the list is
  // only compacted below, so indexing by position stays valid throughout.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore& tween = *tweens_[i];
    if (!IsRunningAlone(tween) || tween.paused) continue;
    const double delta = tween.ignoreTimeScale ? unscaledDeltaSeconds : scaledDeltaSeconds;
    if (delta <= 0) continue;
    // As with routines, a failing callback ends its own tween and nothing else.
    bool failed = true;
    RunSurvivingFailures(
        [&] {
          tween.Advance(delta);
          failed = false;
        },
        [] { return std::string("A tween callback"); });
    if (failed) tween.Kill();
  }
  std::erase_if(tweens_, [](const auto& tween) { return !IsRunningAlone(*tween); });
}

void TweenManager::Kill(const Object& target, bool complete) {
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenCore& tween = *tweens_[i];
    if (!IsRunningAlone(tween) || !tween.IsTargeting(target)) continue;
    if (complete) tween.Complete();
    tween.Kill();
  }
}

bool TweenManager::IsTweening(const Object& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& tween) {
    return IsRunningAlone(*tween) && tween->IsTargeting(target);
  });
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(
      tweens_.begin(), tweens_.end(), [](const auto& tween) { return IsRunningAlone(*tween); }));
}

}  // namespace engine
