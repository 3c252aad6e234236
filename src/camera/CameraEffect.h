// Short camera effects during a drag race: a shake on a badly timed shift, a field-of-view change
// when nitro fires and when the run ends, and a push of the chase offset on every gear change.
// Every effect is a fire-and-forget routine; the shake and the push put back what they found.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameTimer.h"

namespace engine {
class Camera;
}

namespace tl {

class CameraFollow;

class CameraEffect : public engine::Behaviour<CameraEffect> {
 public:
  static void DescribeFields(engine::Fields<CameraEffect>& fields);
  engine::Camera* mainCamera = nullptr;

  static constexpr float ShakeDuration = 0.5f;   // seconds
  static constexpr float ShakeMagnitude = 0.1f;  // world units
  static constexpr float ChangeDuration = 2.0f;  // seconds of a field-of-view change

  void Construct(CameraFollow& cameraFollow);

  // Shakes the rig about where it is now.
  void StartShake();
  // Changes the field of view to `value` degrees over ChangeDuration.
  void ChangeFow(float value);
  // Pushes the chase point forwards and back for a moment.
  void ChangeGearEffect();

 private:
  engine::Routine Shake();
  engine::Routine ChangeFOVCoroutine(float targetFOV);
  engine::Routine ChangeFollowOffset();

  CameraFollow* _cameraFollow = nullptr;
  glm::vec3 _originalPosition{0};
  // Shared by every running change: a new change restarts the clock of the older ones too.
  float _initialFOV = 0;
  engine::GameTimer _sinceFieldOfViewChange;  // the latest field-of-view change began then
};

}  // namespace tl
