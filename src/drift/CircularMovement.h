// Moves its object around a fixed centre on a horizontal circle, one step per frame, facing
// straight away from the centre, at an angular speed and radius that ramps change smoothly. It
// knows nothing of drifting: the drift car controller picks the targets and owns the ramps.
#pragma once

#include "engine/Component.h"
#include "shared/SnapshotSource.h"

namespace engine {
class Transform;
}

namespace tl {

class CircularMovement : public engine::Behaviour<CircularMovement>,
                         public DeclaredSnapshot<CircularMovement> {
 public:
  static void DescribeFields(engine::Fields<CircularMovement>& fields);
  // Only x and z of the centre are used.
  engine::Transform* centerObject = nullptr;
  float radius = 3.75f;  // world units
  float speed = 1;       // radians per second; positive turns clockwise seen from above

  void StartMoveRoutine();
  void StopMoveRoutine();
  float GetCurrentSpeed() const { return speed; }
  // One step: the angle grows by speed × the frame's delta, the object is placed on the circle
  // at its own height and faces away from the centre.
  void Move();
  // Linear ramps of speed and radius over `duration` seconds of game time, ending on the exact
  // target; the caller starts and owns them.
  engine::Routine SetSpeed(float targetValue, float duration);
  engine::Routine SetRadius(float targetValue, float duration);

  float angle() const { return _angle; }

 private:
  engine::Routine MoveRoutine();
  static engine::Routine Ramp(float& field, float targetValue, float duration);

  engine::RoutineHandle _moveRoutine;
  float _angle = 0;  // radians; grows without bound
};

}  // namespace tl
