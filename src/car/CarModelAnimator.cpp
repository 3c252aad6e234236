/*
 * Steers the front wheels with timed rotation tweens and changes wheel spin by adding signed
 * amounts to the rotators' speeds. Because the amounts add up, starts and stops have to come in
 * pairs: StopDrift's -20 cancels one StartDrift's +20, and a repeated start would leave the rear
 * wheels 20 faster. The drift calls kill running turns first, so that an older tween does not pull
 * a wheel towards another yaw.
 */
#include "car/CarModelAnimator.h"

#include "car/Rotator.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/TweenShortcuts.h"
#include "engine/Tweens.h"

namespace tl {

namespace {

// A turn keeps the wheel's own tilt and camber and only changes where it points.
void TurnWheel(engine::GameObject& wheel, float yaw, float seconds) {
  const glm::vec3 euler = wheel.transform().localEulerAngles();
  engine::DOLocalRotate(wheel.transform(), {euler.x, yaw, euler.z}, seconds);
}

}  // namespace

void CarModelAnimator::Initialize(CarType carType) {
  switch (carType) {
    case CarType::Drag:
      // Disabling a rotator ends its spin routine but leaves speedModifier alone, so enabling it
      // later resumes from the same value.
      ForEachRotator([](Rotator& r) { r.SetEnabled(false); });
      break;
    case CarType::Drift:
      TurnFrontWheels(kCalmYaw, 0.5f);
      break;
  }
}

void CarModelAnimator::StartDrag() {
  ForEachRotator([](Rotator& r) {
    r.SetEnabled(true);
    r.ChangeRotationSpeed(10);
  });
}

void CarModelAnimator::StopDrag() {
  // Takes off twice what StartDrag added, so a wheel authored at 10 goes to 20 and then to 0,
  // while one authored at 25 ends at 15.
  ForEachRotator([](Rotator& r) { r.ChangeRotationSpeed(-20); });
}

void CarModelAnimator::StartDrift() {
  StopFrontWheelTurns();
  TurnFrontWheels(kDriftYaw, 2);
  backRotatorLeft->ChangeRotationSpeed(20);
  backRotatorRight->ChangeRotationSpeed(20);
}

void CarModelAnimator::StopDrift() {
  StopFrontWheelTurns();
  TurnFrontWheels(kCalmYaw, 2);
  backRotatorLeft->ChangeRotationSpeed(-20);
  backRotatorRight->ChangeRotationSpeed(-20);
}

void CarModelAnimator::TurnFrontWheels(float yaw, float seconds) {
  TurnWheel(*frontLeftWheel, yaw, seconds);
  TurnWheel(*frontRightWheel, yaw, seconds);
}

void CarModelAnimator::StopFrontWheelTurns() {
  engine::Tweens::Kill(*frontLeftWheel);
  engine::Tweens::Kill(*frontRightWheel);
}

// Each pointer is dereferenced, so all four rotators must be linked; a plain function pointer
// means the lambdas cannot capture.
void CarModelAnimator::ForEachRotator(void (*action)(Rotator&)) {
  for (Rotator* rotator :
       {frontRotatorLeft, frontRotatorRight, backRotatorLeft, backRotatorRight}) {
    action(*rotator);
  }
}

void CarModelAnimator::DescribeFields(engine::Fields<CarModelAnimator>& fields) {
  fields.Link("frontRightWheel", &CarModelAnimator::frontRightWheel);
  fields.Link("frontLeftWheel", &CarModelAnimator::frontLeftWheel);
  fields.Link("frontRotatorLeft", &CarModelAnimator::frontRotatorLeft);
  fields.Link("frontRotatorRight", &CarModelAnimator::frontRotatorRight);
  fields.Link("backRotatorLeft", &CarModelAnimator::backRotatorLeft);
  fields.Link("backRotatorRight", &CarModelAnimator::backRotatorRight);
}

}  // namespace tl
