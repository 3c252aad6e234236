/*
 * Makes a button pulse for as long as it is enabled, with a coroutine that OnEnable starts and
 * OnDisable stops.
 */
#include "screens/AnimationButton.h"

#include "engine/TweenShortcuts.h"

namespace tl {

namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseHalfSeconds = 1.0f;

}  // namespace

void AnimationButton::OnEnable() { _animationRoutine = StartCoroutine(AnimateButton()); }

void AnimationButton::OnDisable() { StopCoroutine(_animationRoutine); }

engine::Routine AnimationButton::AnimateButton() {
  for (;;) {
    engine::DOScale(transform(), PulseScale, PulseHalfSeconds);
    // Tweens do not block, so each wait matches its tween's length and lets it finish before the
    // opposite one starts.
    co_await engine::WaitForSeconds{PulseHalfSeconds};
    engine::DOScale(transform(), 1.0f, PulseHalfSeconds);
    co_await engine::WaitForSeconds{PulseHalfSeconds};
  }
}

}  // namespace tl
