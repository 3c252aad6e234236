#include "camera/CameraFollow.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace tl {

void CameraFollow::StartLookAtTargetRoutine() {
  _followRoutine = StartCoroutine(LookAtTargetRoutine());
}

void CameraFollow::StopLookAtTargetRoutine() {
  if (_followRoutine) StopCoroutine(_followRoutine);
}

void CameraFollow::LookAtTarget() {
  const float step = engine::Time::fixedDeltaTime();
  engine::Transform& rig = transform();
  const glm::vec3 desired = target->position() + offset;
  rig.SetPosition(engine::Mathf::Lerp(rig.position(), desired, step * FollowSpeed));
  const glm::quat look =
      engine::Quaternion::LookRotation(lookAtTarget->position() - rig.position());
  rig.SetRotation(engine::Quaternion::Lerp(rig.rotation(), look, step * RotationSpeed));
}

void CameraFollow::OnCloned(const engine::CloneMap& map) {
  const auto remap = [&map](engine::Transform* t) {
    return t ? &map.Map(&t->gameObject())->transform() : nullptr;
  };
  lookAtTarget = remap(lookAtTarget);
  target = remap(target);
}

engine::Routine CameraFollow::LookAtTargetRoutine() {
  for (;;) {
    LookAtTarget();
    co_await engine::NextFrame{};
  }
}

}  // namespace tl
