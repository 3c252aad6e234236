// Spins one wheel about its axle. The spin runs on physics steps, so a wheel turns by the same
// angle per simulated second whatever the frame rate; the car's animator speeds it up and slows
// it down by adding to `speedModifier`.
#pragma once

#include "engine/Component.h"

namespace tl {

class Rotator : public engine::Behaviour<Rotator> {
 public:
  static void DescribeFields(engine::Fields<Rotator>& fields);
  // Degrees about the wheel's own x axis per physics step.
  float speedModifier = 0;

  // Adds to the spin; changes accumulate for the life of the model.
  void ChangeRotationSpeed(int value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine SpinRoutine();
};

}  // namespace tl
