// The ordered list of leagues and the one in play. Every other part asks this service about the
// current league: its car, arena, opponent for the coming race, a random drag strip, prices,
// rewards, gate level and pictures. The current league's index survives restarts under
// "CurrentLeague"; everything else is rebuilt from the authored list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "progression/League.h"
#include "shared/SnapshotSource.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace tl {

struct CarStats;
class CarUpgradeService;
class DriftCarController;
class DriftRaceController;
class LevelPanelSwitcher;
class SdkEventHandler;
class TutorialControlService;
class UiController;

class LeagueControlService : public engine::Behaviour<LeagueControlService>, public SnapshotSource {
 public:
  static void DescribeFields(engine::Fields<LeagueControlService>& fields);
  static constexpr const char* kCurrentLeagueKey = "CurrentLeague";

  std::vector<League> allLeagues;
  // The league buttons of the home screen.
  engine::ui::Button* nextLeague = nullptr;
  engine::ui::Image* nextLeagueImage = nullptr;
  engine::ui::Image* reachLevelImage = nullptr;
  engine::ui::Text* nextLeagueText = nullptr;
  engine::ui::Text* reachLevelText = nullptr;
  engine::ui::Button* previousLeague = nullptr;
  engine::ui::Image* previousLeagueImage = nullptr;
  engine::ui::Text* previousLeagueText = nullptr;

  void Construct(CarUpgradeService& carUpgradeService, UiController& uiController,
                 DriftRaceController& driftRaceController, DriftCarController& driftCarController,
                 LevelPanelSwitcher& levelPanelSwitcher,
                 TutorialControlService& tutorialControlService, SdkEventHandler& sdkEventHandler);

  // The stored index, kept inside the authored list should the list have shrunk since it was
  // saved.
  int currentLeagueValue() const;
  void SetCurrentLeagueValue(int value);

  // Makes the stored league current, draws the league buttons and loads its drift car and
  // arena.
  void InitializeLeague();
  // Redraws both league buttons for the current league and the state of its gate.
  void ChangeColorLeagueButton();
  void SetDefaultColorAndTextToLeagueButton(engine::ui::Image& image, engine::ui::Text& text);

  const League& currentLeague() const { return _currentLeague; }
  const std::string& GetCurrentLeagueName() const { return _currentLeague.nameLeague; }
  // The saved key of a per-league value: `name` followed by the current league's name
  // ("PowerLevelRookie"). Every per-league saved value (upgrades, level counter, tuning) uses it.
  std::string LeagueKey(std::string_view name) const;
  CarModel* GetCurrentLeagueCarModel() const { return _currentLeague.carModel; }
  DriftEnvironment* GetCurrentLeagueDriftEnvironmentModel() const {
    return _currentLeague.driftEnvironment;
  }
  // An independent uniform draw from the league's strips (a league is read with at least one).
  DragEnvironment* GetCurrentLeagueRandomDragEnvironmentModel() const;
  // The opponent of the coming race: the league's list at the level counter's opponent index.
  CarModel* GetCurrentDragEnemy() const;
  int GetCountUniqueEnemies() const {
    return static_cast<int>(_currentLeague.enemyCarModels.size());
  }
  const std::vector<int>& GetArrayOfTuningPrice() const { return _currentLeague.allTuningPrice; }
  float GetUpgradeBaseValue() const { return static_cast<float>(_currentLeague.baseValue); }
  float GetUpgradeIncreaseValue() const {
    return static_cast<float>(_currentLeague.upgradeIncrease);
  }
  float GetIncomeBaseValue() const { return static_cast<float>(_currentLeague.incomeBaseValue); }
  float GetIncomeIncreaseValue() const {
    return static_cast<float>(_currentLeague.incomeIncreaseValue);
  }
  float GetPowerIncreaseValue() const {
    return static_cast<float>(_currentLeague.powerIncreaseValue);
  }
  float GetCurrentRewardForWin() const { return _currentLeague.rewardForWin; }
  float GetCurrentRewardForLose() const { return _currentLeague.rewardForLose; }
  int GetLevelForUpLeague() const { return _currentLeague.levelToUpLeague; }
  const std::vector<std::string>& GetLevelPanelSprites() const {
    return _currentLeague.levelPanelsSprites;
  }
  const std::string& GetCurrentLeagueImageForPopUp() const {
    return _currentLeague.currentLeagueImageForPopUp;
  }
  // Only asked while a next league exists.
  const std::string& GetNextLeagueImageForPopUp() const;
  const std::string& GetNextLeagueCupImage() const { return _currentLeague.nextLeagueCup; }
  const std::string& GetNextLeagueCarImageClosed() const { return _currentLeague.nextCarClosed; }
  const std::string& GetNextLeagueCarImageOpen() const { return _currentLeague.nextCarOpen; }

  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void Awake() override;

 private:
  TutorialControlService* _tutorialControlService = nullptr;
  DriftRaceController* _driftRaceController = nullptr;
  LevelPanelSwitcher* _levelPanelSwitcher = nullptr;
  DriftCarController* _driftCarController = nullptr;
  CarUpgradeService* _carUpgradeService = nullptr;
  SdkEventHandler* _sdkEventHandler = nullptr;
  UiController* _uiController = nullptr;
  League _currentLeague;
};

}  // namespace tl
