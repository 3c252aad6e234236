/*
 * Builds each tween from a getter and a setter for one transform property and hands it to the
 * current world's manager, so the returned handle is already running. The getter is first called
 * when the delay is over, so chained tweens start from wherever the transform is by then. The
 * Euler versions convert their angles once and go through the quaternion versions.
 */
#include "engine/TweenShortcuts.h"

#include "engine/GameObject.h"
#include "engine/PunchTween.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

namespace engine {

namespace {

// A tween of one transform property, tied to the transform's object.
template <class T, class Get, class Set>
Tween TweenOf(Transform& transform, Get get, Set set, T end, float seconds) {
  // The lambdas keep this bare pointer long after the call returns. The target set below guards
  // it: the core checks the target before each step and kills the tween once the object is gone.
  Transform* t = &transform;
  // T is deduced from `end` and picks the interpolation: by component for vectors, slerp for
  // quaternions.
  return Tweens::To<T>([t, get] { return get(*t); }, [t, set](T v) { set(*t, v); }, end, seconds)
      .SetTarget(transform.gameObject());
}

glm::vec3 GetLocalScale(const Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, glm::vec3 v) { t.SetLocalScale(v); }

}  // namespace

// Both ends are world positions; DOLocalMove is the one that stays relative to a moving parent.
Tween DOMove(Transform& transform, glm::vec3 worldPosition, float seconds) {
  return TweenOf(
      transform, [](const Transform& t) { return t.position(); },
      [](Transform& t, glm::vec3 v) { t.SetPosition(v); }, worldPosition, seconds);
}

Tween DOLocalMove(Transform& transform, glm::vec3 localPosition, float seconds) {
  return TweenOf(
      transform, [](const Transform& t) { return t.localPosition(); },
      [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); }, localPosition, seconds);
}

Tween DOScale(Transform& transform, glm::vec3 localScale, float seconds) {
  return TweenOf(transform, GetLocalScale, SetLocalScale, localScale, seconds);
}

// The end is absolute, not a factor: 0.5 takes a scale of 2 to 0.5, not to 1.
Tween DOScale(Transform& transform, float uniformScale, float seconds) {
  return DOScale(transform, glm::vec3(uniformScale), seconds);
}

Tween DOPunchScale(Transform& transform, glm::vec3 punch, float seconds, int vibrato,
                   float elasticity) {
  Transform* t = &transform;
  // Setting the target after Run is early enough, since the manager steps tweens only in its own
  // Update.
  return Tweens::Run(std::make_shared<PunchTween>([t] { return GetLocalScale(*t); },
                                                  [t](glm::vec3 v) { SetLocalScale(*t, v); }, punch,
                                                  seconds, vibrato, elasticity))
      .SetTarget(transform.gameObject());
}

// Only the final orientation counts, not the amount of turning: from no rotation, 270 degrees
// about y turns 90 the other way, and 360 does not move at all.
Tween DORotate(Transform& transform, glm::vec3 worldEulerDegrees, float seconds) {
  return DORotateQuaternion(transform, Quaternion::Euler(worldEulerDegrees), seconds);
}

Tween DOLocalRotate(Transform& transform, glm::vec3 localEulerDegrees, float seconds) {
  return DOLocalRotateQuaternion(transform, Quaternion::Euler(localEulerDegrees), seconds);
}

Tween DORotateQuaternion(Transform& transform, glm::quat worldRotation, float seconds) {
  return TweenOf(
      transform, [](const Transform& t) { return t.rotation(); },
      [](Transform& t, glm::quat v) { t.SetRotation(v); }, worldRotation, seconds);
}

Tween DOLocalRotateQuaternion(Transform& transform, glm::quat localRotation, float seconds) {
  return TweenOf(
      transform, [](const Transform& t) { return t.localRotation(); },
      [](Transform& t, glm::quat v) { t.SetLocalRotation(v); }, localRotation, seconds);
}

}  // namespace engine
