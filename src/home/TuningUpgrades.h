// The nine tuning effects. Each is a scene service that puts its part on the drift car and the
// drag car and sets the one number the part changes (neutral when the part is off). The base
// colour, bumpers and hood are the parts the tutorial's first-tuning window waits for: every
// time one of them goes on the drift car it tells the tutorial, which shows its window once.
#pragma once

#include "home/TuningUpgradeRealisation.h"

namespace tl {

class DragCarMovement;
class DriftCarController;
class DriftReward;
class EngineLimiter;
class TutorialControlService;

// The air vent: shown on the car; the limiter drains 5 % faster.
class AirventTuningUpgrade : public TuningUpgradeRealisation {
 public:
  void Construct(DriftRaceController& driftRaceController, DragRaceController& dragRaceController,
                 EngineLimiter& engineLimiter);

  void UpgradeDrift(bool withEffect) override;
  void DisableDrift() override;
  void UpgradeDrag() override;
  void DisableDrag() override;

 private:
  EngineLimiter* _engineLimiter = nullptr;
};

// The base colour: a second paint; the drag car gains speed 5 % faster.
class BaseColorTuningUpgrade : public TuningUpgradeRealisation {
 public:
  void Construct(DriftRaceController& driftRaceController, DragRaceController& dragRaceController,
                 DragCarMovement& dragCarMovement, TutorialControlService& tutorialControlService);

  void UpgradeDrift(bool withEffect) override;
  void DisableDrift() override;
  void UpgradeDrag() override;
  void DisableDrag() override;

 private:
  DragCarMovement* _dragCarMovement = nullptr;
  TutorialControlService* _tutorialControlService = nullptr;
};

// The bumpers: painted bumpers; the drift car runs 5 % faster.
class BumpersTuningUpgrade : public TuningUpgradeRealisation {
 public:
  void Construct(DriftRaceController& driftRaceController, DragRaceController& dragRaceController,
                 DriftCarController& driftCarController,
                 TutorialControlService& tutorialControlService);

  void UpgradeDrift(bool withEffect) override;
  void DisableDrift() override;
  void UpgradeDrag() override;
  void DisableDrag() override;

 private:
  DriftCarController* _driftCarController = nullptr;
  TutorialControlService* _tutorialControlService = nullptr;
};

// The hood: a striped hood; the limiter fills 5 % slower.
class HoodTuningUpgrade : public TuningUpgradeRealisation {
 public:
  void Construct(DriftRaceController& driftRaceController, DragRaceController& dragRaceController,
                 EngineLimiter& engineLimiter, TutorialControlService& tutorialControlService);

  void UpgradeDrift(bool withEffect) override;
  void DisableDrift() override;
  void UpgradeDrag() override;
  void DisableDrag() override;

 private:
  EngineLimiter* _engineLimiter = nullptr;
  TutorialControlService* _tutorialControlService = nullptr;
};

// The neon: an underglow; each drift sample earns 10 more.
class NeonTuningUpgrade : public TuningUpgradeRealisation {
 public:
  void Construct(DriftRaceController& driftRaceController, DragRaceController& dragRaceController,
                 DriftReward& driftReward);

  void UpgradeDrift(bool withEffect) override;
  void DisableDrift() override;
  void UpgradeDrag() override;
  void DisableDrag() override;

 private:
  DriftReward* _driftReward = nullptr;
};

// The spoiler: a rear wing; the drag car gains speed 5 % faster.
class SpoilerTuningUpgrade : public TuningUpgradeRealisation {
 public:
  void Construct(DriftRaceController& driftRaceController, DragRaceController& dragRaceController,
                 DragCarMovement& dragCarMovement);

  void UpgradeDrift(bool withEffect) override;
  void DisableDrift() override;
  void UpgradeDrag() override;
  void DisableDrag() override;

 private:
  DragCarMovement* _dragCarMovement = nullptr;
};

// The sponsor livery: decals; drift income triples.
class SponsorTuningUpgrade : public TuningUpgradeRealisation {
 public:
  void Construct(DriftRaceController& driftRaceController, DragRaceController& dragRaceController,
                 DriftReward& driftReward);

  void UpgradeDrift(bool withEffect) override;
  void DisableDrift() override;
  void UpgradeDrag() override;
  void DisableDrag() override;

 private:
  DriftReward* _driftReward = nullptr;
};

// The tires: coloured rims; the drag car gains speed 5 % faster.
class TiresTuningUpgrade : public TuningUpgradeRealisation {
 public:
  void Construct(DriftRaceController& driftRaceController, DragRaceController& dragRaceController,
                 DragCarMovement& dragCarMovement);

  void UpgradeDrift(bool withEffect) override;
  void DisableDrift() override;
  void UpgradeDrag() override;
  void DisableDrag() override;

 private:
  DragCarMovement* _dragCarMovement = nullptr;
};

// The window: tinted windows; drift income doubles.
class WindowTuningUpgrade : public TuningUpgradeRealisation {
 public:
  void Construct(DriftRaceController& driftRaceController, DragRaceController& dragRaceController,
                 DriftReward& driftReward);

  void UpgradeDrift(bool withEffect) override;
  void DisableDrift() override;
  void UpgradeDrag() override;
  void DisableDrag() override;

 private:
  DriftReward* _driftReward = nullptr;
};

}  // namespace tl
