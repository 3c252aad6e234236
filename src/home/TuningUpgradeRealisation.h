// The effect of one tuning shop entry: a visible part and one number of the drift or the drag
// model. Each of the nine tuning classes derives from it and overrides what its part needs; the
// base does nothing. Looks go through the car model's CarEffectHolder: the drift car's for the
// drift operations, the drag player's car's for the drag ones.
#pragma once

#include <memory>

#include "engine/Component.h"

namespace tl {

class CarEffectHolder;
class DragRaceController;
class DriftRaceController;

class TuningUpgradeRealisation : public engine::Component {
 public:
  // Scene services, never templates.
  std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

  // Puts the bought part on the drift car; `withEffect` plays the purchase sparks.
  virtual void UpgradeDrift(bool withEffect);
  virtual void DisableDrift() {}
  // Puts the bought part on the drag car (each race, once the car is loaded).
  virtual void UpgradeDrag() {}
  virtual void DisableDrag() {}

 protected:
  void SetCars(DriftRaceController& driftRaceController, DragRaceController& dragRaceController);
  // The loaded cars' effect holders.
  CarEffectHolder& DriftCar() const;
  CarEffectHolder& DragCar() const;

 private:
  DriftRaceController* _driftRaceController = nullptr;
  DragRaceController* _dragRaceController = nullptr;
};

}  // namespace tl
