/*
 * Moves and turns the rig towards its target by one step per frame, in an endless coroutine that
 * runs until it is stopped. The offset is read afresh at each step, so a change through
 * ChangeOffset shows on the next one.
 */
#include "camera/CameraFollow.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Prefab.h"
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
  // With a fixed step of 0.02 s, the share is 0.02 * 5 = 0.1 of the remaining distance per call.
  rig.SetPosition(engine::Mathf::Lerp(rig.position(), desired, step * FollowSpeed));
  // Taken after the move, so the rig aims from its new position.
  const glm::quat look =
      engine::Quaternion::LookRotation(lookAtTarget->position() - rig.position());
  rig.SetRotation(engine::Quaternion::Lerp(rig.rotation(), look, step * RotationSpeed));
}

engine::Routine CameraFollow::LookAtTargetRoutine() {
  for (;;) {
    LookAtTarget();
    co_await engine::NextFrame{};
  }
}

void CameraFollow::DescribeFields(engine::Fields<CameraFollow>& fields) {
  fields.Link("lookAtTarget", &CameraFollow::lookAtTarget);
  fields.Link("target", &CameraFollow::target);
  fields.Value("offset", &CameraFollow::offset);
}

}  // namespace tl
