/*
 * Runs timed camera effects as coroutines that write a new value each frame and finish by writing
 * an exact end value. The shake moves this object's local position, the zoom writes the camera's
 * field of view, and the gear push works through the offset of CameraFollow. The push also reads
 * the clock of the latest zoom, which ties those two effects together.
 */
#include "camera/CameraEffect.h"

#include "camera/CameraFollow.h"
#include "engine/GameObject.h"
#include "engine/GameTimer.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace tl {

namespace {

// How far the gear-change push moves the chase point along z.
constexpr float kGearPushDistance = 0.5f;
constexpr float kGearPushForwardSeconds = 0.5f;
constexpr float kGearPushBackSeconds = 0.1f;

}  // namespace

// Must run before ChangeGearEffect, whose routine uses this pointer without a null test.
void CameraEffect::Construct(CameraFollow& cameraFollow) { _cameraFollow = &cameraFollow; }

void CameraEffect::StartShake() {
  _originalPosition = transform().localPosition();
  StartCoroutine(Shake());
}

void CameraEffect::ChangeFow(float value) { StartCoroutine(ChangeFOVCoroutine(value)); }

void CameraEffect::ChangeGearEffect() { StartCoroutine(ChangeFollowOffset()); }

engine::Routine CameraEffect::ChangeFOVCoroutine(float targetFOV) {
  _initialFOV = mainCamera->fieldOfView;
  _sinceFieldOfViewChange.Restart();
  while (!_sinceFieldOfViewChange.HasElapsed(ChangeDuration)) {
    const float t = _sinceFieldOfViewChange.Progress(ChangeDuration);
    // Interpolates from the starting value, not from the last frame's: going from 60 to 80, a
    // progress of 0.25 gives 65.
    mainCamera->fieldOfView = _initialFOV + (targetFOV - _initialFOV) * t;
    co_await engine::NextFrame{};
  }
  // The loop ends before it has written full progress, so this line lands exactly on the target.
  mainCamera->fieldOfView = targetFOV;
}

engine::Routine CameraEffect::ChangeFollowOffset() {
  // Right after nitro fires the push is softer, growing back to full over a second.
  const auto push = [this] {
    return glm::vec3(0, 0, kGearPushDistance * _sinceFieldOfViewChange.Progress(1));
  };
  // Both phases are measured from this one offset, so the pushes do not add up from frame to
  // frame. At full strength z is 0.5 above it, then 0.5 below it, then back.
  const glm::vec3 initial = _cameraFollow->GetCurrentOffset();
  engine::GameTimer phase;
  while (!phase.HasElapsed(kGearPushForwardSeconds)) {
    _cameraFollow->ChangeOffset(initial + push());
    co_await engine::NextFrame{};
  }
  phase.Restart();
  while (!phase.HasElapsed(kGearPushBackSeconds)) {
    _cameraFollow->ChangeOffset(initial - push());
    co_await engine::NextFrame{};
  }
  _cameraFollow->ChangeOffset(initial);
}

engine::Routine CameraEffect::Shake() {
  const engine::GameTimer shake;
  while (!shake.HasElapsed(ShakeDuration)) {
    // Each jolt starts from the stored position, so the random steps cannot make the rig wander
    // off.
    transform().SetLocalPosition(_originalPosition +
                                 engine::Random::insideUnitSphere() * ShakeMagnitude);
    co_await engine::NextFrame{};
  }
  transform().SetLocalPosition(_originalPosition);
}

void CameraEffect::DescribeFields(engine::Fields<CameraEffect>& fields) {
  fields.Link("mainCamera", &CameraEffect::mainCamera);
}

}  // namespace tl
