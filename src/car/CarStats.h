// The physical numbers of a car that its drive models read.
#pragma once

namespace tl {

struct CarStats {
  float wheelRadius = 0.4572f;  // enters the acceleration as its square
  float maxSpeed = 280;         // authored top speed, shown nowhere and read by no drive model
  int maxTorque = 300;          // the car's strength in drag races
  int mass = 1100;
};

}  // namespace tl
