// Turns a car model's front wheels and drives the spin of its four wheels. The drift controller
// steers the wheels into and out of a drift; the drag drive models start and stop the spin for a
// race. Every reference is authored on the car template.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace tl {

class Rotator;

class CarModelAnimator : public engine::Behaviour<CarModelAnimator> {
 public:
  static void DescribeFields(engine::Fields<CarModelAnimator>& fields);
  enum class CarType { Drift = 0, Drag = 1 };

  engine::GameObject* frontRightWheel = nullptr;
  engine::GameObject* frontLeftWheel = nullptr;
  Rotator* frontRotatorLeft = nullptr;
  Rotator* frontRotatorRight = nullptr;
  Rotator* backRotatorLeft = nullptr;
  Rotator* backRotatorRight = nullptr;

  // Drag: the wheels stop spinning until StartDrag. Drift: the front wheels steer to the calm
  // circling angle.
  void Initialize(CarType carType);
  // The race start: the wheels spin again, 10 degrees per step faster.
  void StartDrag();
  // After the finish, once the car has slowed.
  void StopDrag();
  // Counter-steers in two seconds and spins the rear wheels 20 degrees per step faster.
  void StartDrift();
  // Back to calm circling, undoing StartDrift's spin.
  void StopDrift();

 private:
  // Calm circling steers slightly inwards; a drift counter-steers hard.
  static constexpr float kCalmYaw = 25;
  static constexpr float kDriftYaw = -50;

  void TurnFrontWheels(float yaw, float seconds);
  void StopFrontWheelTurns();
  void ForEachRotator(void (*action)(Rotator&));
};

}  // namespace tl
