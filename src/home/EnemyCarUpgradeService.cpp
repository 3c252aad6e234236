/*
 * Carries the player's torque from the drift mode to the next drag opponent by way of the
 * preferences store. Saving writes the value first and then applies it by reading it back, so the
 * opponent gets what was stored.
 */
#include "home/EnemyCarUpgradeService.h"

#include "car/CarStats.h"
#include "drag/DragRaceController.h"
#include "drift/DriftRaceController.h"
#include "engine/PlayerPrefs.h"

namespace tl {

EnemyCarUpgradeService::EnemyCarUpgradeService(DriftRaceController& driftRaceController,
                                               DragRaceController& dragRaceController)
    : _driftRaceController(&driftRaceController), _dragRaceController(&dragRaceController) {}

float EnemyCarUpgradeService::lastPlayerTorqueValue() const {
  return engine::PlayerPrefs::GetFloat(kLastPlayerTorqueValueKey, 0);
}

void EnemyCarUpgradeService::SetLastPlayerTorqueValue(float value) {
  engine::PlayerPrefs::SetFloat(kLastPlayerTorqueValueKey, value);
}

void EnemyCarUpgradeService::SaveCurrentPlayerTorque() {
  SetLastPlayerTorqueValue(_driftRaceController->GetCurrentPlayerTorque());
  SetToEnemyLastPlayerTorque();
}

void EnemyCarUpgradeService::SetToEnemyLastPlayerTorque() {
  // The field takes whole numbers: a saved 312.9 becomes 312.
  _dragRaceController->GetNextAiCarStats().maxTorque = static_cast<int>(lastPlayerTorqueValue());
}

}  // namespace tl
