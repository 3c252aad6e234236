/*
 * Turns the saved unit into a label multiplier once, on Awake.
 */
#include "screens/SpeedUnitService.h"

#include "engine/PlayerPrefs.h"

namespace tl {

void SpeedUnitService::Awake() {
  _isUnitOnMph = engine::PlayerPrefs::GetInt(kUnitStateKey, 1) == 1;
  _speedMultiply = _isUnitOnMph ? kMphPerKmh : 1.0f;
}

}  // namespace tl
