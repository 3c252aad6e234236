/*
 * Adds new tweens to the current world's manager and returns handles that share ownership with it,
 * so dropping a handle does not stop its tween. The calls here throw when no world is current.
 */
#include "engine/Tweens.h"

#include <stdexcept>

#include "engine/World.h"

namespace engine {

namespace {

// Looked up on each call, since another world may have become current in between.
TweenManager& CurrentManager() {
  World* world = World::Current();
  if (!world) throw std::logic_error("Tweens need a running world to play in");
  return world->tweens();
}

}  // namespace

namespace Tweens {

Tween Run(std::shared_ptr<TweenCore> core) {
  // Passed as a copy, so that manager and handle each hold a reference.
  CurrentManager().Add(core);
  return Tween(std::move(core));
}

engine::Sequence Sequence() {
  auto core = std::make_shared<SequenceCore>();
  CurrentManager().Add(core);
  return engine::Sequence(std::move(core));
}

void Kill(const Object& target, bool complete) { CurrentManager().Kill(target, complete); }

bool IsTweening(const Object& target) { return CurrentManager().IsTweening(target); }

}  // namespace Tweens

namespace DOVirtual {

// The getter returns the captured `from`, so the start is fixed at the call.
Tween Float(float from, float to, float seconds, std::function<void(float)> onValue) {
  return Tweens::To<float>([from] { return from; }, std::move(onValue), to, seconds);
}

Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
  // The sequence holds nothing but the interval; only its completion callback matters.
  Sequence delay = Tweens::Sequence().AppendInterval(seconds);
  delay.SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
  return delay;
}

}  // namespace DOVirtual

}  // namespace engine
