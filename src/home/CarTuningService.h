// The tuning shop's service: prices every entry of the shop from the current league, loads the
// entries' saved state each time the drift car is loaded (at start and after a league change),
// and puts the bought parts on the drag car each time a race loads it. Entry i of allTunings
// costs the current league's allTuningPrice[i]. Content that would break the shop is refused at
// load: two entries of one object name (their saved flags would be one) or a league with fewer
// prices than the shop has entries.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "shared/SnapshotSource.h"

namespace tl {

class AudioService;
class DragRaceController;
class DriftRaceController;
class LeagueControlService;
class Tuning;

class CarTuningService : public engine::Behaviour<CarTuningService>, public SnapshotSource {
 public:
  static void DescribeFields(engine::Fields<CarTuningService>& fields);

  std::vector<Tuning*> allTunings;

  void Construct(LeagueControlService& leagueControlService, AudioService& audioService,
                 DriftRaceController& driftRaceController, DragRaceController& dragRaceController);

  // Runs each time the drift car model has been loaded.
  void InitializeAllTunings();
  void SetTuningPrice();
  // Runs each time the drag race has loaded the player's car.
  void UpdateAllTuningForDrag();

  // tuning.NAME.open, tuning.NAME.bought and tuning.NAME.cost for every entry.
  void WriteSnapshot(nlohmann::json& game) const override;

 private:
  engine::CompositeDisposable _carLoads;
  LeagueControlService* _leagueControlService = nullptr;
  AudioService* _audioService = nullptr;
  std::vector<int> _currentPrices;
};

}  // namespace tl
