// Making tweens. Every tween made here joins the current world's tween manager and starts on
// its own; see Tween for when it first moves and TweenShortcuts.h (transforms) and
// ui/UiTweens.h (UI elements) for the ready-made tweens of scene objects.
//   Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 1.0f);
//   DOVirtual::DelayedCall(1.0f, [this] { ShowInterstitial(); });
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/ValueTween.h"

namespace engine {

class Object;

namespace Tweens {

// Hands `core` to the current world's manager and returns its handle.
Tween Run(std::shared_ptr<TweenCore> core);

// Tweens any value from what `getter` reads when the tween starts to `end` in `seconds`.
template <TweenValue T>
Tween To(std::function<std::type_identity_t<T>()> getter,
         std::function<void(std::type_identity_t<T>)> setter, T end, float seconds) {
  return Run(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, seconds));
}

// An empty running sequence to fill in the same frame.
engine::Sequence Sequence();

// Ends every tween tied to `target` (see Tween::Kill for `complete`).
void Kill(const Object& target, bool complete = false);
bool IsTweening(const Object& target);

}  // namespace Tweens

namespace DOVirtual {

// Calls `onValue` with a value going from `from` to `to` over `seconds`.
Tween Float(float from, float to, float seconds, std::function<void(float)> onValue);
// Calls `callback` once after `seconds` of game time (of real time with `ignoreTimeScale`).
Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);

}  // namespace DOVirtual

}  // namespace engine
