// Chases the player's drag car during a race: every frame the rig moves a fixed share of the way
// to the car plus an offset and turns towards a look-at point. The shares are taken from the
// physics step rather than the frame time, so the chase feels the same at any frame rate cap.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace tl {

class CameraFollow : public engine::Behaviour<CameraFollow> {
 public:
  static void DescribeFields(engine::Fields<CameraFollow>& fields);
  engine::Transform* lookAtTarget = nullptr;
  engine::Transform* target = nullptr;
  // World-space offset from the target to where the rig wants to be.
  glm::vec3 offset{0};

  static constexpr float FollowSpeed = 5.0f;
  static constexpr float RotationSpeed = 10.0f;

  void StartLookAtTargetRoutine();
  void StopLookAtTargetRoutine();
  glm::vec3 GetCurrentOffset() const { return offset; }
  void ChangeOffset(glm::vec3 targetValue) { offset = targetValue; }
  // One chase step.
  void LookAtTarget();

 private:
  engine::Routine LookAtTargetRoutine();

  engine::RoutineHandle _followRoutine;
};

}  // namespace tl
