/*
 * Plays three short camera effects as coroutines, one step per frame: a position shake, a
 * field-of-view change and a push of the chase offset on a gear change. The shake moves this
 * object's own transform, the second writes to mainCamera, and the push goes through CameraFollow,
 * which Construct must supply first. The last two share _startTime: the field-of-view change sets
 * it and the gear push scales its strength by the time passed since.
 */
#include "drift/CameraEffect.h"

#include "drift/CameraFollow.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace tl {

namespace {

// How far the gear-change push moves the chase point along z.
constexpr float GearPushDistance = 0.5f;
constexpr float GearPushForwardSeconds = 0.5f;
constexpr float GearPushBackSeconds = 0.1f;

float SecondsSince(float gameTime) { return engine::Time::time() - gameTime; }

}  // namespace

void CameraEffect::Construct(CameraFollow& cameraFollow) { _cameraFollow = &cameraFollow; }

void CameraEffect::StartShake() {
  // Taken before the shake moves anything, as this is the position the routine returns to.
  _originalPosition = transform().localPosition();
  StartCoroutine(Shake());
}

void CameraEffect::ChangeFow(float value) { StartCoroutine(ChangeFOVCoroutine(value)); }

void CameraEffect::ChangeGearEffect() { StartCoroutine(ChangeFollowOffset()); }

// Makes a cloned effect drive the camera that the clone map gives for the template's one.
void CameraEffect::OnCloned(const engine::CloneMap& map) { mainCamera = map.Map(mainCamera); }

engine::Routine CameraEffect::Shake() {
  float elapsed = 0;
  while (elapsed < ShakeDuration) {
    // Each offset starts from the saved position, not the last one, so the shake cannot drift away
    // and stays within ShakeMagnitude.
    transform().SetLocalPosition(_originalPosition +
                                 engine::Random::insideUnitSphere() * ShakeMagnitude);
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  transform().SetLocalPosition(_originalPosition);
}

engine::Routine CameraEffect::ChangeFOVCoroutine(float targetFOV) {
  _initialFOV = mainCamera->fieldOfView;
  _startTime = engine::Time::time();
  while (SecondsSince(_startTime) < ChangeDuration) {
    // Halfway through, a change from 60 to 80 gives 70. A zero duration never gets here, because
    // the loop condition fails at once.
    const float t = engine::Mathf::Clamp01(SecondsSince(_startTime) / ChangeDuration);
    mainCamera->fieldOfView = _initialFOV + (targetFOV - _initialFOV) * t;
    co_await engine::NextFrame{};
  }
  mainCamera->fieldOfView = targetFOV;
}

engine::Routine CameraEffect::ChangeFollowOffset() {
  // Right after nitro fires the push is softer, growing back to full over a second.
  const auto push = [this] {
    // 0.4 s after _startTime the push is 0.5 × 0.4 = 0.2; from 1 s on it is the full 0.5.
    return glm::vec3(0, 0, GearPushDistance * engine::Mathf::Clamp01(SecondsSince(_startTime)));
  };
  const glm::vec3 initial = _cameraFollow->GetCurrentOffset();
  float phaseStart = engine::Time::time();
  while (SecondsSince(phaseStart) < GearPushForwardSeconds) {
    _cameraFollow->ChangeOffset(initial + push());
    co_await engine::NextFrame{};
  }
  phaseStart = engine::Time::time();
  while (SecondsSince(phaseStart) < GearPushBackSeconds) {
    // Swings to the other side of the start: at full strength an initial z of -6 becomes -5.5,
    // then -6.5, and finally -6 again.
    _cameraFollow->ChangeOffset(initial - push());
    co_await engine::NextFrame{};
  }
  _cameraFollow->ChangeOffset(initial);
}

}  // namespace tl
