// The player's speed unit. Speed labels multiply their km/h by speedMultiply(): 0.621371 for
// miles per hour (saved "UnitState" 1, the default), 1 for kilometres per hour.
#pragma once

#include "engine/Component.h"

namespace tl {

class SpeedUnitService : public engine::Behaviour<SpeedUnitService> {
 public:
  static constexpr const char* kUnitStateKey = "UnitState";
  static constexpr float kMphPerKmh = 0.621371f;

  float speedMultiply() const { return _speedMultiply; }
  float GetCurrentSpeedMultiply() const { return _speedMultiply; }

 protected:
  void Awake() override;

 private:
  float _speedMultiply = 1.6f;  // replaced from the saved unit on creation
  bool _isUnitOnMph = false;
};

}  // namespace tl
