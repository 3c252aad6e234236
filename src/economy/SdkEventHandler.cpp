/*
 * Forwards each call straight to the toolkit's singleton and keeps no state about the race. Only
 * the start event carries a level number; win and lose pass none.
 */
#include "economy/SdkEventHandler.h"

#include "economy/LevelPanelSwitcher.h"
#include "toolkit/core/ToluToolKit.h"

namespace tl {

SdkEventHandler::SdkEventHandler(LeagueControlService& leagueControlService,
                                 LevelPanelSwitcher& levelPanelSwitcher)
    : _leagueControlService(&leagueControlService), _levelPanelSwitcher(&levelPanelSwitcher) {
  // The toolkit is started from the constructor, so no caller has to do it before sending events.
  InitializeSdk();
}

void SdkEventHandler::InitializeSdk() { ToluToolKit::Instance().Initilize(); }

void SdkEventHandler::LevelStartEvent() {
  // The level is read at the moment of the call, so this must run while the switcher still stands
  // on the level being raced.
  ToluToolKit::Instance().analyticsManager()->SendLevelStart(
      _levelPanelSwitcher->currentUiLevel(), 1, _levelPanelSwitcher->currentUiLevel(), "Regular");
}

void SdkEventHandler::LevelWinEvent() {
  ToluToolKit::Instance().analyticsManager()->SendLevelCompleted();
}

void SdkEventHandler::LevelLoseEvent() {
  ToluToolKit::Instance().analyticsManager()->SendLevelFailed();
}

void SdkEventHandler::ShowInterstitialAd(const std::string& placementID) {
  ToluToolKit::Instance().adManager()->ShowInterstitialAd(placementID);
}

}  // namespace tl
