// A car's data: gearbox, physical stats, the drift speeds it shows, its engine-limiter speeds
// and its torque curve. Speeds inside the drive models are internal units; shown km/h are
// internal units × 5 (kKmhPerUnit), and a gear's top speed in internal units is its
// maxTransferSpeed / 5.
#pragma once

#include <memory>
#include <vector>

#include "car/CarStats.h"
#include "car/Gear.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"

namespace engine {
class ContentNode;
class PrefabContext;
}  // namespace engine

namespace tl {

class CarInfo : public engine::Behaviour<CarInfo> {
 public:
  static constexpr float kKmhPerUnit = 5;
  static constexpr float kMphPerKmh = 0.621371f;

  // Drag.
  std::vector<Gear> allGears;
  // Held by reference, as on the template: a copy of the car gets its own record.
  std::shared_ptr<CarStats> carStats = std::make_shared<CarStats>();
  // Drift.
  int minDriftSpeed = 0;         // km/h shown while circling calmly
  int maxDriftSpeed = 0;         // km/h shown at full drift, before upgrades
  float decreaseSpeed = 0.003f;  // engine-limiter drain speed
  float fillSpeed = 0.003f;      // engine-limiter fill speed
  // Torque factor by engine-speed fraction (RPM / 7000).
  engine::AnimationCurve torqueCurve;

  CarInfo() = default;
  CarInfo(const CarInfo& other);

  static void DescribeFields(engine::Fields<CarInfo>& fields);

 private:
  static void Read(CarInfo& info, const engine::ContentNode& node, engine::PrefabContext& context);
};

}  // namespace tl
