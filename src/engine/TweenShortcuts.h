// Ready-made tweens of a transform: position, scale, punch and rotation. Each is tied to the
// transform's object, so it ends quietly when the object is destroyed. Angles are Euler degrees
// as the engine defines them; a rotation tween takes the shortest way to the end rotation.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Tween.h"

namespace engine {

class Transform;

Tween DOMove(Transform& transform, glm::vec3 worldPosition, float seconds);
Tween DOLocalMove(Transform& transform, glm::vec3 localPosition, float seconds);
Tween DOScale(Transform& transform, glm::vec3 localScale, float seconds);
Tween DOScale(Transform& transform, float uniformScale, float seconds);
// Kicks the local scale by `punch` and swings back to where it was (see PunchTween).
Tween DOPunchScale(Transform& transform, glm::vec3 punch, float seconds, int vibrato = 10,
                   float elasticity = 1);
Tween DORotate(Transform& transform, glm::vec3 worldEulerDegrees, float seconds);
Tween DOLocalRotate(Transform& transform, glm::vec3 localEulerDegrees, float seconds);
Tween DORotateQuaternion(Transform& transform, glm::quat worldRotation, float seconds);
Tween DOLocalRotateQuaternion(Transform& transform, glm::quat localRotation, float seconds);

}  // namespace engine
