/*
 * Gives the tuning parts their shared base: access to the cars of both modes and the spark effect
 * of a drift upgrade.
 */
#include "progression/TuningUpgradeRealisation.h"

#include "car/CarEffectHolder.h"
#include "car/CarModel.h"
#include "drag/DragRaceController.h"
#include "drift/DriftRaceController.h"

namespace tl {

// With withEffect false nothing happens, so a part can be put on without sparks.
void TuningUpgradeRealisation::UpgradeDrift(bool withEffect) {
  if (!withEffect) return;
  if (CarEffectHolder* car = DriftCar()) car->EnableSparkEffect();
}

void TuningUpgradeRealisation::SetCars(DriftRaceController& driftRaceController,
                                       DragRaceController& dragRaceController) {
  _driftRaceController = &driftRaceController;
  _dragRaceController = &dragRaceController;
}

// Asked anew on each call, so a replaced car is followed; null without a model.
CarEffectHolder* TuningUpgradeRealisation::DriftCar() const {
  const CarModel* model = _driftRaceController->GetCurrentCarModel();
  return model ? model->carEffectHolder : nullptr;
}

CarEffectHolder* TuningUpgradeRealisation::DragCar() const {
  const CarModel* model = _dragRaceController->GetCurrentCarModel();
  return model ? model->carEffectHolder : nullptr;
}

}  // namespace tl
