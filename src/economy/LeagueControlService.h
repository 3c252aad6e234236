// The ordered list of leagues and the one in play. Every other part asks this service about the
// current league: its car, arena, opponent for the coming race, a random drag strip, prices,
// rewards, gate level and pictures. The two league buttons of the home screen move to the next
// league (once the current league's gate level is won) or back to the previous one. A change is
// published step by step, for the modes and the screens above to act on: the drift car shrinks
// and grows back as the new league's car while the screen darkens over the arena change, and
// the home screen redraws itself for the new league. The current league's index survives
// restarts under "CurrentLeague"; everything else is rebuilt from the authored list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/League.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "shared/SnapshotSource.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace tl {

struct CarStats;
class CarUpgradeService;
class LevelPanelSwitcher;
class SdkEventHandler;

class LeagueControlService : public engine::Behaviour<LeagueControlService>, public SnapshotSource {
 public:
  static void DescribeFields(engine::Fields<LeagueControlService>& fields);
  static constexpr const char* kCurrentLeagueKey = "CurrentLeague";
  // A league change: the car shrinks to this scale and the screen darkens, each over the first
  // half second, then the new car and arena load and both come back over the second half.
  static constexpr float kChangeHalfSeconds = 0.5f;
  static constexpr float kShrunkCarScale = 0.5f;
  // The home screen shows again this long after a change starts, the league buttons work again
  // this long after that.
  static constexpr float kShowUiDelaySeconds = 0.1f;
  static constexpr float kButtonsLockedSeconds = 2;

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

  void Construct(CarUpgradeService& carUpgradeService, LevelPanelSwitcher& levelPanelSwitcher,
                 SdkEventHandler& sdkEventHandler);

  // The steps of a league change, in the order they come. Each bool is withAnimation: false at
  // start-up, where the car and the arena are simply loaded.
  engine::Sink<bool> CarModelChangeDue() { return _carModelChangeDue.sink(); }
  engine::Sink<bool> EnvironmentChangeDue() { return _environmentChangeDue.sink(); }
  // The next league's button was pressed before its gate level was won.
  engine::Sink<> NextLeagueLocked() { return _nextLeagueLocked.sink(); }
  // The player moved up to the next league.
  engine::Sink<> NextLeagueOpened() { return _nextLeagueOpened.sink(); }
  // A change has begun: the home screen hides and the coming race is to be relabelled.
  engine::Sink<> LeagueChangeStarted() { return _leagueChangeStarted.sink(); }
  // kShowUiDelaySeconds later: the home screen shows again.
  engine::Sink<> LeagueChangeShown() { return _leagueChangeShown.sink(); }

  // The stored index, kept inside the authored list should the list have shrunk since it was
  // saved.
  int currentLeagueValue() const;
  void SetCurrentLeagueValue(int value);

  // Makes the stored league current, draws the league buttons and loads its drift car and
  // arena, at once or (withAnimation) through the shrink-and-fade of a league change.
  void InitializeLeague(bool withAnimation);
  void LoadCarModel(bool withAnimation);
  void LoadEnvironment(bool withAnimation);
  // The league buttons' handlers. The next league opens only once the current league's gate
  // level is won (otherwise the closed-league popup shows); each does nothing at its end of the
  // list.
  void LoadNextLeague();
  void LoadPreviousLeague();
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
  void Start() override;

 private:
  // Redraws the home screen for the new league while the change animates; the league buttons
  // stay locked until it is over.
  engine::Routine HideUiRoutine();
  void StartHideUiRoutine();
  void SetLeagueButtonsInteractable(bool interactable);

  engine::Event<bool> _carModelChangeDue;
  engine::Event<bool> _environmentChangeDue;
  engine::Event<> _nextLeagueLocked;
  engine::Event<> _nextLeagueOpened;
  engine::Event<> _leagueChangeStarted;
  engine::Event<> _leagueChangeShown;
  LevelPanelSwitcher* _levelPanelSwitcher = nullptr;
  CarUpgradeService* _carUpgradeService = nullptr;
  SdkEventHandler* _sdkEventHandler = nullptr;
  League _currentLeague;
  engine::RoutineHandle _hideUiRoutine;
};

}  // namespace tl
