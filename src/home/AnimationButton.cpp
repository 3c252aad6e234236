/*
 * Enabling starts an endless coroutine that alternates a growing and a shrinking scale tween;
 * disabling stops it.
 */
#include "home/AnimationButton.h"

#include "engine/TweenShortcuts.h"

namespace tl {

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseHalfSeconds = 1.0f;

}  // namespace

void AnimationButton::OnEnable() { _animationRoutine = StartCoroutine(AnimateButton()); }

void AnimationButton::OnDisable() { StopCoroutine(_animationRoutine); }

engine::Routine AnimationButton::AnimateButton() {
  for (;;) {
    engine::DOScale(transform(), kPulseScale, kPulseHalfSeconds);
    // The tween runs on its own, so without this equal wait the shrink would start at once.
    co_await engine::WaitForSeconds{kPulseHalfSeconds};
    engine::DOScale(transform(), 1.0f, kPulseHalfSeconds);
    co_await engine::WaitForSeconds{kPulseHalfSeconds};
  }
}

}  // namespace tl
