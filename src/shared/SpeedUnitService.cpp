/*
 * Keeps three things in step for the chosen speed unit: the saved number, the cached multiplier
 * and flag, and the unit labels. Loading goes from the saved number to the rest, and the two unit
 * setters update all of them at once.
 */
#include "shared/SpeedUnitService.h"

#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/ui/Text.h"

namespace tl {

namespace {

constexpr const char* kMphText = "mph";
constexpr const char* kKmhText = "kmh";

}  // namespace

int SpeedUnitService::unitState() const { return engine::PlayerPrefs::GetInt(kUnitStateKey, 1); }

// Saves the number only; the multiplier, flag and labels keep the old unit until LoadLastState
// runs.
void SpeedUnitService::SetUnitState(int state) {
  engine::PlayerPrefs::SetInt(kUnitStateKey, state);
}

void SpeedUnitService::LoadLastState() {
  const bool isMph = unitState() == 1;
  SetAllTexts(isMph ? kMphText : kKmhText);
  // With mph, 100 km/h is shown as about 62.1.
  _speedMultiply = isMph ? kMphPerKmh : 1.0f;
  _isUnitOnMph = isMph;
}

void SpeedUnitService::SetUnitToMph() {
  _speedMultiply = kMphPerKmh;
  SetUnitState(1);
  _isUnitOnMph = true;
  SetAllTexts(kMphText);
}

void SpeedUnitService::SetUnitToKmh() {
  _speedMultiply = 1.0f;
  SetUnitState(0);
  _isUnitOnMph = false;
  SetAllTexts(kKmhText);
}

void SpeedUnitService::SetAllTexts(const std::string& value) {
  for (engine::ui::Text* text : allTexts) text->SetText(value);
}

void SpeedUnitService::DescribeFields(engine::Fields<SpeedUnitService>& fields) {
  fields.Links("allTexts", &SpeedUnitService::allTexts);
}

void SpeedUnitService::WriteSnapshot(nlohmann::json& game) const {
  game["settings"]["units"] = _isUnitOnMph ? kMphText : kKmhText;
}

}  // namespace tl
