/*
 * Stateless formulas: the callers keep the speed and pass it in, and the coast step writes the
 * lowered value back through its reference.
 */
#include "drag/DragDrive.h"

#include "car/CarInfo.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace tl {

float DragDrive::PlainGearTopSpeed(const CarInfo& carInfo, int gear) {
  return static_cast<float>(carInfo.allGears[gear].maxTransferSpeed) / CarInfo::kKmhPerUnit;
}

// Half the gear's top speed gives 3500 RPM, and a standing car gives 0.
float DragDrive::Rpm(float speed, float gearTopSpeed) { return speed / gearTopSpeed * kMaxRpm; }

float DragDrive::TorqueStrength(const CarStats& stats, float torqueBonus) {
  return (static_cast<float>(stats.maxTorque) + torqueBonus) /
         (stats.wheelRadius * stats.wheelRadius * static_cast<float>(stats.mass));
}

void DragDrive::MoveForward(engine::Transform& car, float speed) {
  car.Translate(car.forward() * (speed * engine::Time::fixedDeltaTime()));
}

float DragDrive::CoastStep(float& speed, float plainGearTopSpeed, float decelerationFactor) {
  speed = engine::Mathf::Clamp(speed - decelerationFactor * engine::Time::deltaTime(), 0,
                               plainGearTopSpeed);
  // Unlike Rpm, this counts up from idle: half the top speed gives 900 + 6100 × 0.5 = 3950, and a
  // stopped car gives 900.
  return kMinRpm + (kMaxRpm - kMinRpm) * engine::Mathf::Clamp01(speed / plainGearTopSpeed);
}

}  // namespace tl
