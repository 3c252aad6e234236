// The drive law the player's drag car and the AI opponent share: engine speed from road speed,
// the strength of the torque, the step that moves a car, and the coast to a stop after the
// finish line. Speeds are internal units (shown km/h = internal × 5); engine speeds are RPM.
#pragma once

namespace engine {
class Transform;
}

namespace tl {

class CarInfo;
struct CarStats;

class DragDrive {
 public:
  static constexpr float kMinRpm = 900;
  static constexpr float kMaxRpm = 7000;
  // The coast ends once the engine has fallen below this, just above idle.
  static constexpr float kCoastEndRpm = 910;

  // A gear's top speed without the power upgrade's term.
  static float PlainGearTopSpeed(const CarInfo& carInfo, int gear);
  // The engine reaches kMaxRpm exactly at the gear's top speed.
  static float Rpm(float speed, float gearTopSpeed);
  // Acceleration per second per unit of speed still missing to the gear's top, before the torque
  // curve; torqueBonus is the player's power upgrade (0 for the opponent).
  static float TorqueStrength(const CarStats& stats, float torqueBonus);
  // Cars move a fixed step of game physics per rendered frame, so the distance covered in a
  // second grows with the frame rate (capped at 30).
  static void MoveForward(engine::Transform& car, float speed);
  // One frame of the coast after the finish: the car loses decelerationFactor units a second,
  // never below 0 nor above the gear's plain top; returns the engine speed that goes with it.
  static float CoastStep(float& speed, float plainGearTopSpeed, float decelerationFactor);
};

}  // namespace tl
