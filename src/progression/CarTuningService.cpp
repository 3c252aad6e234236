/*
 * Keeps its own copy of the current league's tuning prices, so after a league change the old list
 * stays until SetTuningPrice or InitializeAllTunings runs again.
 */
#include "progression/CarTuningService.h"

#include "progression/LeagueControlService.h"

namespace tl {

void CarTuningService::Construct(LeagueControlService& leagueControlService,
                                 AudioService& audioService) {
  _leagueControlService = &leagueControlService;
  _audioService = &audioService;
}

void CarTuningService::InitializeAllTunings() { SetTuningPrice(); }

void CarTuningService::SetTuningPrice() {
  _currentPrices = _leagueControlService->GetArrayOfTuningPrice();
}

}  // namespace tl
