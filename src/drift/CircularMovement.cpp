/*
 * Keeps an angle and turns it into a position and a facing on a circle around centerObject.
 * MoveRoutine calls Move once per frame until it is stopped, while SetSpeed and SetRadius return
 * separate routines that change the values Move reads. centerObject has to be linked before the
 * first step.
 */
#include "drift/CircularMovement.h"

#include <cmath>

#include "engine/GameTimer.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace tl {

void CircularMovement::StartMoveRoutine() { _moveRoutine = StartCoroutine(MoveRoutine()); }

void CircularMovement::StopMoveRoutine() {
  if (_moveRoutine) StopCoroutine(_moveRoutine);
}

engine::Routine CircularMovement::MoveRoutine() {
  for (;;) {
    Move();
    co_await engine::NextFrame{};
  }
}

void CircularMovement::Move() {
  _angle += speed * engine::Time::deltaTime();
  const glm::vec3 centre = centerObject->position();
  const float c = std::cos(_angle);
  const float s = std::sin(_angle);
  engine::Transform& own = transform();
  // Subtracting the sine makes a growing angle run clockwise: angle 0 lies at +x from the centre,
  // a quarter turn later the object is at -z.
  own.SetPosition({centre.x + c * radius, own.position().y, centre.z - s * radius});
  // The same direction as the offset from the centre, already of length 1 whatever the radius.
  own.SetForward({c, 0, -s});
}

engine::Routine CircularMovement::SetSpeed(float targetValue, float duration) {
  return Ramp(speed, targetValue, duration);
}

engine::Routine CircularMovement::SetRadius(float targetValue, float duration) {
  return Ramp(radius, targetValue, duration);
}

// Works on the member itself through the reference, so the component must outlive the routine.
// Halfway from 3.75 to 5 the field holds 4.375.
engine::Routine CircularMovement::Ramp(float& field, float targetValue, float duration) {
  const float start = field;
  const engine::GameTimer ramp;
  while (!ramp.HasElapsed(duration)) {
    field = start + ramp.Progress(duration) * (targetValue - start);
    co_await engine::NextFrame{};
  }
  field = targetValue;
}

void CircularMovement::DescribeFields(engine::Fields<CircularMovement>& fields) {
  fields.Link("centerObject", &CircularMovement::centerObject);
  fields.Value("radius", &CircularMovement::radius);
  fields.Value("speed", &CircularMovement::speed);
  // The snapshot reports the current, possibly ramped speed and radius under names of their own,
  // apart from the content fields above.
  fields.Snapshot("circle.angle", &CircularMovement::_angle);
  fields.Snapshot("circle.speed", &CircularMovement::speed);
  fields.Snapshot("circle.radius", &CircularMovement::radius);
}

}  // namespace tl
