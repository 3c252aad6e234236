// Registers the drift mode's components and the wallet under the type names content uses, and
// binds their services. JSON fields (references name objects of the same prefab tree):
//   "DriftCarController"  carModelTransform (object), minRpm, maxRpm, accelerationRate
//   "CircularMovement"    centerObject (object), radius, speed
//   "EngineLimiter", "DriftReward", "DriftRaceController"   no fields
//   "DriftEnvironment"    renderState (see RenderState::Read)
//   "DragEnvironment"     renderState, finish (object)
//   "CoinsSpawner"        driftCarController, coinStartPosition (a UI rectangle), canvas
//   "Coin"                popUpRectTransform, image, amountText
//   "Money"               moneyText, coinImage (objects), blinkStrength [x, y, z]
//   "CarUpgradeService"   tireUpgrade, powerUpgrade, incomeUpgrade
//   "PowerUpgrade", "IncomeUpgrade", "TireUpgrade", "SpeedReward", "IncomeReward",
//   "AudioService"        audioSource (object), goodSwitch, badSwitch (clip names)
//   "CarTuningService", "SpeedUnitService"   no fields
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tl {

class ServiceBindings;

void RegisterDriftComponents(engine::ComponentRegistry& registry, ServiceBindings& services);

}  // namespace tl
