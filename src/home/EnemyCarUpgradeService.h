// Evens the power of later races once the player has opened the next league: after such a win
// it saves the player's torque ("LastPlayerTorqueValue") and gives it to the coming opponent's
// template. The write lasts until the application restarts and changes every opponent car made
// from that template afterwards, not one already on the strip. It reads both modes (the drift
// car's torque, the drag race's opponent), so it lives above them, beside the end screen that asks
// for it. Made by the container.
#pragma once

#include "engine/Container.h"

namespace tl {

class DragRaceController;
class DriftRaceController;

class EnemyCarUpgradeService {
 public:
  static constexpr const char* kLastPlayerTorqueValueKey = "LastPlayerTorqueValue";

  using Dependencies = engine::Deps<DriftRaceController, DragRaceController>;
  EnemyCarUpgradeService(DriftRaceController& driftRaceController,
                         DragRaceController& dragRaceController);

  // The player's torque when it was last saved; 0 before the first save. Every access goes to
  // the preferences store.
  float lastPlayerTorqueValue() const;
  void SetLastPlayerTorqueValue(float value);

  // After a win while the next league is open, once the level counter has moved on.
  void SaveCurrentPlayerTorque();
  // The coming opponent gets the saved torque, cut to a whole number towards zero.
  void SetToEnemyLastPlayerTorque();

 private:
  DriftRaceController* _driftRaceController;
  DragRaceController* _dragRaceController;
};

}  // namespace tl
