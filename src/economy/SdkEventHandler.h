// The game's one adapter to the toolkit for start-up, level analytics and interstitials. Made
// by the container while the scene is composed; making it starts the toolkit, so the toolkit
// runs before any of the game's creation-time code. Rewarded ads do not pass through here: the
// screens that offer them ask the toolkit's ad manager directly.
#pragma once

#include <string>

#include "engine/Container.h"

namespace tl {

class LeagueControlService;
class LevelPanelSwitcher;

class SdkEventHandler {
 public:
  using Dependencies = engine::Deps<LeagueControlService, LevelPanelSwitcher>;

  SdkEventHandler(LeagueControlService& leagueControlService,
                  LevelPanelSwitcher& levelPanelSwitcher);

  void InitializeSdk();
  // Reports the coming race as started, under the game-wide level number.
  void LevelStartEvent();
  void LevelWinEvent();
  void LevelLoseEvent();
  // The toolkit shows one only when its limits allow; the game never waits for it.
  void ShowInterstitialAd(const std::string& placementID);

 private:
  LeagueControlService* _leagueControlService;
  LevelPanelSwitcher* _levelPanelSwitcher;
};

}  // namespace tl
