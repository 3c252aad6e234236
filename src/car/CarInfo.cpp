/*
 * Loads a car's gears, physical figures, drift limits and torque curve from content, and copies
 * them when a car is copied. Read checks values as it goes and fails on the node at fault, so code
 * using a loaded car can count on at least one gear, rising gear speeds and a curve with at least
 * one key.
 */
#include "car/CarInfo.h"

#include "engine/ContentNode.h"
#include "engine/Prefab.h"

namespace tl {

// The stats sit behind a shared pointer, so they are cloned here; copying the pointer would make a
// change to one car's stats show on the other. The source must have stats. A new field must be
// added to this list, or copies will not carry it over.
CarInfo::CarInfo(const CarInfo& other)
    : engine::Behaviour<CarInfo>(other),
      allGears(other.allGears),
      carStats(std::make_shared<CarStats>(*other.carStats)),
      minDriftSpeed(other.minDriftSpeed),
      maxDriftSpeed(other.maxDriftSpeed),
      decreaseSpeed(other.decreaseSpeed),
      fillSpeed(other.fillSpeed),
      torqueCurve(other.torqueCurve) {}

void CarInfo::DescribeFields(engine::Fields<CarInfo>& fields) { fields.Read(&Read); }

void CarInfo::Read(CarInfo& info, const engine::ContentNode& node, engine::PrefabContext&) {
  for (const engine::ContentNode& gear : node.Array("allGears")) {
    // Every gear needs a positive top speed: the engine speed is speed / gear top.
    info.allGears.push_back({gear.IntIn("maxTransferSpeed", 1, 2000)});
  }
  if (info.allGears.empty()) node.Fail("allGears: a car needs at least one gear");
  for (size_t i = 1; i < info.allGears.size(); ++i) {
    // Equal speeds fail too: 60, 100, 100 is rejected at index 2.
    if (info.allGears[i].maxTransferSpeed <= info.allGears[i - 1].maxTransferSpeed) {
      node.Fail("allGears[" + std::to_string(i) + "].maxTransferSpeed: gear top speeds must rise");
    }
  }
  const engine::ContentNode stats = node.Object("carStats");
  info.carStats->wheelRadius = stats.FloatIn("wheelRadius", 0.05f, 2.0f);
  // The only stat with a fallback: without the field, the value already in carStats stays.
  info.carStats->maxSpeed = stats.Float("maxSpeed", info.carStats->maxSpeed);
  info.carStats->maxTorque = stats.IntIn("maxTorque", 1, 100000);
  info.carStats->mass = stats.IntIn("mass", 1, 100000);
  info.minDriftSpeed = node.IntIn("minDriftSpeed", 0, 1000);
  // The lower bound is the minimum just read, so the order of these two lines matters and the
  // range can be empty but never reversed.
  info.maxDriftSpeed = node.IntIn("maxDriftSpeed", info.minDriftSpeed, 1000);
  // Fractions of the limiter bar per frame, scaled by the limiter; 1 fills it in about 200 frames.
  info.decreaseSpeed = node.FloatIn("decreaseSpeed", 0, 10);
  info.fillSpeed = node.FloatIn("fillSpeed", 0, 10);

  std::vector<engine::Keyframe> keys;
  for (const engine::ContentNode& key : node.Object("torqueCurve").Array("keys")) {
    const std::vector<float> k = key.AsFloats();
    // The size is checked before the four values are picked out by position below.
    if (k.size() != 4) key.Fail("a key is [time, value, inTangent, outTangent]");
    keys.push_back({k[0], k[1], k[2], k[3]});
  }
  if (keys.empty()) node.Fail("torqueCurve.keys: the torque curve needs at least one key");
  info.torqueCurve = engine::AnimationCurve(std::move(keys));
}

}  // namespace tl
