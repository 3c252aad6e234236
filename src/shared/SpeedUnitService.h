// The player's speed unit, saved under "UnitState" (1 miles per hour, the default; anything
// else kilometres per hour). Speed labels multiply their km/h by speedMultiply(): 0.621371 for
// mph, 1 for km/h; the labels in allTexts show the unit's name, "mph" or "kmh".
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "shared/SnapshotSource.h"

namespace engine::ui {
class Text;
}

namespace tl {

class SpeedUnitService : public engine::Behaviour<SpeedUnitService>, public SnapshotSource {
 public:
  static void DescribeFields(engine::Fields<SpeedUnitService>& fields);
  static constexpr const char* kUnitStateKey = "UnitState";
  static constexpr float kMphPerKmh = 0.621371f;

  std::vector<engine::ui::Text*> allTexts;

  int unitState() const;
  void SetUnitState(int state);

  void LoadLastState();
  void SetUnitToMph();
  void SetUnitToKmh();
  void SetAllTexts(const std::string& value);
  bool IsUnitInMphNow() const { return _isUnitOnMph; }
  float speedMultiply() const { return _speedMultiply; }
  float GetCurrentSpeedMultiply() const { return _speedMultiply; }

  // settings.units: "mph" or "kmh".
  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void Awake() override { LoadLastState(); }

 private:
  float _speedMultiply = 1.6f;  // replaced from the saved unit on creation
  bool _isUnitOnMph = false;
};

}  // namespace tl
