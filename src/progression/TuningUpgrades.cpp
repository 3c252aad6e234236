/*
 * Puts tuning parts on the drift car and the drag car and takes them off again, sending a fixed
 * number to a gameplay object where a part has one for that mode. A drift upgrade runs the shared
 * base step for the sparks, then switches the part on through the car's effect holder, then sends
 * its number if it has one; disabling sends the off state and the off number. A missing car skips
 * just the visual half, so the number is still sent. Construct must come first, because the car
 * lookups and the numbers go through the pointers it stores.
 */
#include "progression/TuningUpgrades.h"

#include "car/CarEffectHolder.h"
#include "drag/DragCarMovement.h"
#include "drift/DriftCarController.h"
#include "drift/DriftReward.h"
#include "drift/EngineLimiter.h"
#include "screens/TutorialControlService.h"

namespace tl {

void AirventTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                     DragRaceController& dragRaceController,
                                     EngineLimiter& engineLimiter) {
  SetCars(driftRaceController, dragRaceController);
  _engineLimiter = &engineLimiter;
}

void AirventTuningUpgrade::UpgradeDrift(bool withEffect) {
  // The qualified name reaches the base step; a plain UpgradeDrift here would call this method
  // again without end.
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  if (CarEffectHolder* car = DriftCar()) car->TuningAirvent(true);
  // The full value is sent, not a step on top of the last one, so a repeated upgrade sends 1.05
  // again and not 1.05 * 1.05 = 1.1025.
  _engineLimiter->SetAirventValue(1.05f);
}

void AirventTuningUpgrade::DisableDrift() {
  if (CarEffectHolder* car = DriftCar()) car->TuningAirvent(false);
  _engineLimiter->SetAirventValue(1);
}

// Changes the look only; the limiter's air vent number is handled by the drift pair above.
void AirventTuningUpgrade::UpgradeDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningAirvent(true);
}

void AirventTuningUpgrade::DisableDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningAirvent(false);
}

void BaseColorTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                       DragRaceController& dragRaceController,
                                       DragCarMovement& dragCarMovement,
                                       TutorialControlService& tutorialControlService) {
  SetCars(driftRaceController, dragRaceController);
  _dragCarMovement = &dragCarMovement;
  _tutorialControlService = &tutorialControlService;
}

void BaseColorTuningUpgrade::UpgradeDrift(bool withEffect) {
  // Runs whatever withEffect says and even with no car loaded, so putting the colour on without
  // sparks reaches the tutorial too.
  _tutorialControlService->EnableWindowAfterBuyFirstTuning();
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  // The colour is passed as a number, 1 when tuned and 0 when not, where the air vent passes true
  // and false.
  if (CarEffectHolder* car = DriftCar()) car->TuningBaseColor(1);
}

void BaseColorTuningUpgrade::DisableDrift() {
  if (CarEffectHolder* car = DriftCar()) car->TuningBaseColor(0);
}

void BaseColorTuningUpgrade::UpgradeDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningBaseColor(1);
  _dragCarMovement->SetBaseColorValue(1.05f);
}

// The look and the movement number are separate, so taking the colour off must also send 1;
// nothing else in this class takes the 1.05 back.
void BaseColorTuningUpgrade::DisableDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningBaseColor(0);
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
  if (CarEffectHolder* car = DriftCar()) car->TuningBumpers(1);
  // Sent outside the null check, so the controller has the bumper number even if no drift car is
  // there to show the part.
  _driftCarController->SetTuningBumperValue(1.05f);
}

void BumpersTuningUpgrade::DisableDrift() {
  if (CarEffectHolder* car = DriftCar()) car->TuningBumpers(0);
  _driftCarController->SetTuningBumperValue(1);
}

// The drag pair changes the look only, and the drift controller keeps the number it was last sent.
void BumpersTuningUpgrade::UpgradeDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningBumpers(1);
}

void BumpersTuningUpgrade::DisableDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningBumpers(0);
}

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
  if (CarEffectHolder* car = DriftCar()) car->TuningHood(1);
  // The hood lowers its number, 0.95 against 1 without it, while the air vent raises its own to
  // 1.05. Each has its own setter on the limiter, so each part must be reset by its own
  // DisableDrift.
  _engineLimiter->SetTuningHoodValue(0.95f);
}

void HoodTuningUpgrade::DisableDrift() {
  if (CarEffectHolder* car = DriftCar()) car->TuningHood(0);
  _engineLimiter->SetTuningHoodValue(1);
}

void HoodTuningUpgrade::UpgradeDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningHood(1);
}

void HoodTuningUpgrade::DisableDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningHood(0);
}

void NeonTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                  DragRaceController& dragRaceController,
                                  DriftReward& driftReward) {
  SetCars(driftRaceController, dragRaceController);
  _driftReward = &driftReward;
}

void NeonTuningUpgrade::UpgradeDrift(bool withEffect) {
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  if (CarEffectHolder* car = DriftCar()) car->TuningNeon(true);
  _driftReward->SetTuningNeonValue(10);
}

void NeonTuningUpgrade::DisableDrift() {
  if (CarEffectHolder* car = DriftCar()) car->TuningNeon(false);
  // Off is 0 here, whereas the sponsor and window parts send 1 to the same reward object, so a
  // reset cannot be copied from one part to another.
  _driftReward->SetTuningNeonValue(0);
}

void NeonTuningUpgrade::UpgradeDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningNeon(true);
}

void NeonTuningUpgrade::DisableDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningNeon(false);
}

void SpoilerTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                     DragRaceController& dragRaceController,
                                     DragCarMovement& dragCarMovement) {
  SetCars(driftRaceController, dragRaceController);
  _dragCarMovement = &dragCarMovement;
}

// On the drift side the spoiler is look and sparks only; its number is sent by UpgradeDrag.
void SpoilerTuningUpgrade::UpgradeDrift(bool withEffect) {
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  if (CarEffectHolder* car = DriftCar()) car->TuningSpoiler(true);
}

void SpoilerTuningUpgrade::DisableDrift() {
  if (CarEffectHolder* car = DriftCar()) car->TuningSpoiler(false);
}

void SpoilerTuningUpgrade::UpgradeDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningSpoiler(true);
  _dragCarMovement->SetSpoilerValue(1.05f);
}

// With no drag car the first line does nothing, yet the movement still goes back from 1.05 to 1.
void SpoilerTuningUpgrade::DisableDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningSpoiler(false);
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
  if (CarEffectHolder* car = DriftCar()) car->TuningSponsor(1);
  // Sent as a whole value, so upgrading twice sends 3 both times; DisableDrift returns it to 1.
  _driftReward->SetTuningSponsorValue(3);
}

void SponsorTuningUpgrade::DisableDrift() {
  if (CarEffectHolder* car = DriftCar()) car->TuningSponsor(0);
  _driftReward->SetTuningSponsorValue(1);
}

void SponsorTuningUpgrade::UpgradeDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningSponsor(1);
}

void SponsorTuningUpgrade::DisableDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningSponsor(0);
}

void TiresTuningUpgrade::Construct(DriftRaceController& driftRaceController,
                                   DragRaceController& dragRaceController,
                                   DragCarMovement& dragCarMovement) {
  SetCars(driftRaceController, dragRaceController);
  _dragCarMovement = &dragCarMovement;
}

void TiresTuningUpgrade::UpgradeDrift(bool withEffect) {
  TuningUpgradeRealisation::UpgradeDrift(withEffect);
  if (CarEffectHolder* car = DriftCar()) car->TuningTires(1);
}

void TiresTuningUpgrade::DisableDrift() {
  if (CarEffectHolder* car = DriftCar()) car->TuningTires(0);
}

// The spoiler, base colour and tires send 1.05 to the same movement object through separate
// setters, so each needs its own DisableDrag to go back to 1.
void TiresTuningUpgrade::UpgradeDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningTires(1);
  _dragCarMovement->SetTiresValue(1.05f);
}

void TiresTuningUpgrade::DisableDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningTires(0);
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
  if (CarEffectHolder* car = DriftCar()) car->TuningWindow(1);
  // The window sends 2 when fitted and 1 when removed, apart from the sponsor's 3, which has its
  // own setter.
  _driftReward->SetTuningWindowValue(2);
}

void WindowTuningUpgrade::DisableDrift() {
  if (CarEffectHolder* car = DriftCar()) car->TuningWindow(0);
  _driftReward->SetTuningWindowValue(1);
}

// The drag pair leaves the reward number alone, so removing the window from the drag car does not
// undo the 2 set for drifting.
void WindowTuningUpgrade::UpgradeDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningWindow(1);
}

void WindowTuningUpgrade::DisableDrag() {
  if (CarEffectHolder* car = DragCar()) car->TuningWindow(0);
}

}  // namespace tl
