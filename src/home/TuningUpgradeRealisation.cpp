/*
 * Gives the tuning effects the cars to work on. The race controllers are asked for their model on
 * each call, so a part goes on the car that is current at that moment and no stale car is kept.
 * SetCars must run first, as both controller pointers start null.
 */
#include "home/TuningUpgradeRealisation.h"

#include "car/CarEffectHolder.h"
#include "car/CarModel.h"
#include "drag/DragRaceController.h"
#include "drift/DriftRaceController.h"
#include "engine/Check.h"

namespace tl {

void TuningUpgradeRealisation::UpgradeDrift(bool withEffect) {
  // Without the effect the base does not touch the drift car at all.
  if (withEffect) DriftCar().EnableSparkEffect();
}

void TuningUpgradeRealisation::SetCars(DriftRaceController& driftRaceController,
                                       DragRaceController& dragRaceController) {
  _driftRaceController = &driftRaceController;
  _dragRaceController = &dragRaceController;
}

CarEffectHolder& TuningUpgradeRealisation::DriftCar() const {
  const CarModel* model = _driftRaceController->GetCurrentCarModel();
  TORQUE_CHECK(model, "the shop loads its items only once the drift car is loaded");
  return *model->carEffectHolder;
}

CarEffectHolder& TuningUpgradeRealisation::DragCar() const {
  const CarModel* model = _dragRaceController->GetCurrentCarModel();
  TORQUE_CHECK(model, "the race puts the parts on its car only once the car is loaded");
  return *model->carEffectHolder;
}

}  // namespace tl
