// The tuning shop's service: prices the tuning items from the current league and re-applies
// them to a newly loaded drift car.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace tl {

class AudioService;
class LeagueControlService;

class CarTuningService : public engine::Behaviour<CarTuningService> {
 public:
  void Construct(LeagueControlService& leagueControlService, AudioService& audioService);

  // Called each time the drift car model has been loaded.
  void InitializeAllTunings();
  void SetTuningPrice();
  // Called each time the drag race has loaded the player's car: puts the owned parts on it.
  // The shop stocks no parts yet, so there is nothing to put on.
  void UpdateAllTuningForDrag() {}

 private:
  LeagueControlService* _leagueControlService = nullptr;
  AudioService* _audioService = nullptr;
  std::vector<int> _currentPrices;
};

}  // namespace tl
