/*
 * Applies the tuning parts: each class switches its look through the car's effect holder and sets
 * a number on the model that the part affects. Construct stores the collaborators and must run
 * before the other calls, since the pointers start null. An Upgrade method and its Disable partner
 * cover the same look and number, so a change to one needs the matching change in the other. The
 * numbers are fixed constants, not steps added to the last value, so reapplying a part passes the
 * same value again. Drift calls need a loaded drift car and drag calls a loaded drag car.
 */
#include "home/TuningUpgrades.h"

#include "car/CarEffectHolder.h"
#include "drag/DragCarMovement.h"
#include "drift/DriftCarController.h"
#include "drift/DriftReward.h"
#include "drift/EngineLimiter.h"
#include "home/TutorialControlService.h"

namespace tl {

void AirventTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                     DragRaceController& dragRaceController,
                                     EngineLimiter& engineLimiter) {
  SetCars(driftRaceController, dragRaceController);
  _engineLimiter = &engineLimiter;
}

void AirventTuningUpgrade::UpgradeDrift(bool withEffect) {
  // The purchase sparks come from the base, so an override that drops this call loses them.
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  DriftCar().TuningAirvent(true);
  // Against the neutral 1 of DisableDrift this is the faster drain: where the limiter would lose
  // 100, it loses 105.
  _engineLimiter->SetAirventValue(1.05f);
}

void AirventTuningUpgrade::DisableDrift() {
  DriftCar().TuningAirvent(false);
  _engineLimiter->SetAirventValue(1);
}

// The vent's number belongs to the drift limiter, so the drag side changes only the look.
void AirventTuningUpgrade::UpgradeDrag() { DragCar().TuningAirvent(true); }

void AirventTuningUpgrade::DisableDrag() { DragCar().TuningAirvent(false); }

void BaseColorTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                       DragRaceController& dragRaceController,
                                       DragCarMovement& dragCarMovement,
                                       TutorialControlService& tutorialControlService) {
  SetCars(driftRaceController, dragRaceController);
  _dragCarMovement = &dragCarMovement;
  _tutorialControlService = &tutorialControlService;
}

void BaseColorTuningUpgrade::UpgradeDrift(bool withEffect) {
  // Runs whatever withEffect is, so a bought part put back by Tuning::Load reports to the tutorial
  // as well, not only a fresh purchase.
  _tutorialControlService->EnableWindowAfterBuyFirstTuning();
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  DriftCar().TuningBaseColor(1);
}

void BaseColorTuningUpgrade::DisableDrift() { DriftCar().TuningBaseColor(0); }

void BaseColorTuningUpgrade::UpgradeDrag() {
  DragCar().TuningBaseColor(1);
  // The paint's number acts in the drag race, so it is set here and not in UpgradeDrift: a gain of
  // 100 becomes 105.
  _dragCarMovement->SetBaseColorValue(1.05f);
}

void BaseColorTuningUpgrade::DisableDrag() {
  DragCar().TuningBaseColor(0);
  // Written even when the part was never on, so that a 1.05 from an earlier UpgradeDrag does not
  // stay in force.
  _dragCarMovement->SetBaseColorValue(1);
}

void BumpersTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                     DragRaceController& dragRaceController,
                                     DriftCarController& driftCarController,
                                     TutorialControlService& tutorialControlService) {
  SetCars(driftRaceController, dragRaceController);
  _driftCarController = &driftCarController;
  _tutorialControlService = &tutorialControlService;
}

void BumpersTuningUpgrade::UpgradeDrift(bool withEffect) {
  _tutorialControlService->EnableWindowAfterBuyFirstTuning();
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  DriftCar().TuningBumpers(1);
  // The bumpers' number goes to the drift car's controller: a speed of 100 becomes 105, and
  // DisableDrift's 1 leaves it at 100.
  _driftCarController->SetTuningBumperValue(1.05f);
}

void BumpersTuningUpgrade::DisableDrift() {
  DriftCar().TuningBumpers(0);
  _driftCarController->SetTuningBumperValue(1);
}

void BumpersTuningUpgrade::UpgradeDrag() { DragCar().TuningBumpers(1); }

void BumpersTuningUpgrade::DisableDrag() { DragCar().TuningBumpers(0); }

void HoodTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                  DragRaceController& dragRaceController,
                                  EngineLimiter& engineLimiter,
                                  TutorialControlService& tutorialControlService) {
  SetCars(driftRaceController, dragRaceController);
  _engineLimiter = &engineLimiter;
  _tutorialControlService = &tutorialControlService;
}

void HoodTuningUpgrade::UpgradeDrift(bool withEffect) {
  _tutorialControlService->EnableWindowAfterBuyFirstTuning();
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  DriftCar().TuningHood(1);
  // Below 1 because a slower fill is the benefit: where 100 would be added to the limiter, 95 is.
  // The air vent uses the same limiter through its own setter, so each part is set and reset
  // without touching the other's number.
  _engineLimiter->SetTuningHoodValue(0.95f);
}

void HoodTuningUpgrade::DisableDrift() {
  DriftCar().TuningHood(0);
  _engineLimiter->SetTuningHoodValue(1);
}

void HoodTuningUpgrade::UpgradeDrag() { DragCar().TuningHood(1); }

void HoodTuningUpgrade::DisableDrag() { DragCar().TuningHood(0); }

void NeonTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                  DragRaceController& dragRaceController,
                                  DriftReward& driftReward) {
  SetCars(driftRaceController, dragRaceController);
  _driftReward = &driftReward;
}

void NeonTuningUpgrade::UpgradeDrift(bool withEffect) {
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  DriftCar().TuningNeon(true);
  // An amount, not a factor: with no other part on, a drift sample worth 50 earns 60.
  _driftReward->SetTuningNeonValue(10);
}

void NeonTuningUpgrade::DisableDrift() {
  DriftCar().TuningNeon(false);
  // Neutral is 0 here, unlike the 1 of the other parts, because the neon's number is added; a 1
  // would still pay extra.
  _driftReward->SetTuningNeonValue(0);
}

void NeonTuningUpgrade::UpgradeDrag() { DragCar().TuningNeon(true); }

void NeonTuningUpgrade::DisableDrag() { DragCar().TuningNeon(false); }

void SpoilerTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                     DragRaceController& dragRaceController,
                                     DragCarMovement& dragCarMovement) {
  SetCars(driftRaceController, dragRaceController);
  _dragCarMovement = &dragCarMovement;
}

void SpoilerTuningUpgrade::UpgradeDrift(bool withEffect) {
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  DriftCar().TuningSpoiler(true);
}

void SpoilerTuningUpgrade::DisableDrift() { DriftCar().TuningSpoiler(false); }

void SpoilerTuningUpgrade::UpgradeDrag() {
  DragCar().TuningSpoiler(true);
  // The spoiler, the base colour and the tires each have their own setter on the drag movement, so
  // taking one off does not reset the others.
  _dragCarMovement->SetSpoilerValue(1.05f);
}

void SpoilerTuningUpgrade::DisableDrag() {
  DragCar().TuningSpoiler(false);
  _dragCarMovement->SetSpoilerValue(1);
}

void SponsorTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                     DragRaceController& dragRaceController,
                                     DriftReward& driftReward) {
  SetCars(driftRaceController, dragRaceController);
  _driftReward = &driftReward;
}

void SponsorTuningUpgrade::UpgradeDrift(bool withEffect) {
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  DriftCar().TuningSponsor(1);
  // A factor on drift income: 100 becomes 300. The window passes its factor to the same reward
  // through a separate setter.
  _driftReward->SetTuningSponsorValue(3);
}

void SponsorTuningUpgrade::DisableDrift() {
  DriftCar().TuningSponsor(0);
  // Back to 1, not 0: as a factor, 0 would wipe out the drift income of a car without the livery.
  _driftReward->SetTuningSponsorValue(1);
}

void SponsorTuningUpgrade::UpgradeDrag() { DragCar().TuningSponsor(1); }

void SponsorTuningUpgrade::DisableDrag() { DragCar().TuningSponsor(0); }

void TiresTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                   DragRaceController& dragRaceController,
                                   DragCarMovement& dragCarMovement) {
  SetCars(driftRaceController, dragRaceController);
  _dragCarMovement = &dragCarMovement;
}

void TiresTuningUpgrade::UpgradeDrift(bool withEffect) {
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  // The rims take a number, 1 for the bought look and 0 for the plain one, where the vent, neon
  // and spoiler take a bool.
  DriftCar().TuningTires(1);
}

void TiresTuningUpgrade::DisableDrift() { DriftCar().TuningTires(0); }

void TiresTuningUpgrade::UpgradeDrag() {
  DragCar().TuningTires(1);
  // Only the drag race uses the tires' number, so UpgradeDrift changes nothing but the rims.
  _dragCarMovement->SetTiresValue(1.05f);
}

void TiresTuningUpgrade::DisableDrag() {
  DragCar().TuningTires(0);
  _dragCarMovement->SetTiresValue(1);
}

void WindowTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                    DragRaceController& dragRaceController,
                                    DriftReward& driftReward) {
  SetCars(driftRaceController, dragRaceController);
  _driftReward = &driftReward;
}

void WindowTuningUpgrade::UpgradeDrift(bool withEffect) {
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  DriftCar().TuningWindow(1);
  // Drift income of 100 becomes 200; the 1 in DisableDrift brings it back to 100.
  _driftReward->SetTuningWindowValue(2);
}

void WindowTuningUpgrade::DisableDrift() {
  DriftCar().TuningWindow(0);
  _driftReward->SetTuningWindowValue(1);
}

// The window's number belongs to the drift reward, so the drag car gets the tint alone.
void WindowTuningUpgrade::UpgradeDrag() { DragCar().TuningWindow(1); }

void WindowTuningUpgrade::DisableDrag() { DragCar().TuningWindow(0); }

}  // namespace tl
