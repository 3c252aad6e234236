// The end-of-race screen. A win counts the level, shows both times, the gap and the progress
// towards the next league, and offers the league's win reward plainly or multiplied by the
// roulette in exchange for a rewarded ad; a loss shows the times and pays the consolation
// reward. The reward is saved until it is paid, so a game closed on this screen pays it at the
// next start. Either payout returns the game to drift mode and asks for an interstitial one second
// of real time later. Back (Escape, a pad's B, a phone's back key) takes the reward that needs no
// advertisement, as its lower button does; it never leaves the screen unpaid.
#pragma once

#include "engine/Component.h"
#include "engine/Disposable.h"

namespace engine {
class GameObject;
class ParticleSystem;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace tl {

class EnemyCarUpgradeService;
class LeagueControlService;
class LevelPanelSwitcher;
class Roulette;
class SdkEventHandler;
class TutorialControlService;
class UiController;

class EndRaceScreen : public engine::Behaviour<EndRaceScreen> {
 public:
  static void DescribeFields(engine::Fields<EndRaceScreen>& fields);
  static constexpr const char* kRewardPlacement = "end_screen_reward";
  static constexpr const char* kReturnPlacement = "return_to_menu";
  // The interstitial waits this long after a payout, on the real clock.
  static constexpr float kReturnDelaySeconds = 1;

  engine::ParticleSystem* winVfx = nullptr;
  engine::GameObject* winScreen = nullptr;
  engine::GameObject* nextCarPanel = nullptr;
  engine::ui::Image* nextCarImageClosed = nullptr;
  engine::ui::Image* nextCarImageOpen = nullptr;
  engine::ui::Image* cupImageOfNextLeague = nullptr;
  engine::ui::Text* levelsCompleteText = nullptr;
  engine::ui::Text* youTimeTextWin = nullptr;
  engine::ui::Text* differenceTextWin = nullptr;
  engine::ui::Text* opponentTimeTextWin = nullptr;
  engine::ui::Button* noThanksButton = nullptr;
  engine::ui::Button* rewardButton = nullptr;
  engine::GameObject* loseScreen = nullptr;
  engine::ui::Text* rewardText = nullptr;
  engine::ui::Text* youTimeTextLose = nullptr;
  engine::ui::Text* differenceTextLose = nullptr;
  engine::ui::Text* opponentTimeTextLose = nullptr;
  engine::ui::Button* loseRewardButton = nullptr;
  Roulette* roulette = nullptr;

  void Construct(LeagueControlService& leagueControlService, LevelPanelSwitcher& levelPanelSwitcher,
                 SdkEventHandler& sdkEventHandler, UiController& uiController,
                 TutorialControlService& tutorialControlService,
                 EnemyCarUpgradeService& enemyCarUpgradeService);

  // Times in seconds; difference = opponent time - player time.
  void ShowWinScreen(float youTime, float aiTime, float difference);
  void ShowLoseScreen(float youTime, float aiTime, float difference);
  // Pays the win reward: the roulette's value with `reward`, the plain one without.
  void Win(bool reward);
  void Lose();
  float GetRewardValueForWin() const;
  // Back to idle: both screens hidden, every button pressable.
  void HideAll();
  void EnableButtonInteractable();
  void DisableButtonInteractable();
  void ReturnToMainMenuEvent();

 protected:
  void Awake() override;

 private:
  void SetButtonsInteractable(bool interactable);
  void ShowRewardedAd();
  // The back action while the screen is shown; false when it is not.
  bool TakePlainReward();

  EnemyCarUpgradeService* _enemyCarUpgradeService = nullptr;
  TutorialControlService* _tutorialControlService = nullptr;
  LeagueControlService* _leagueControlService = nullptr;
  LevelPanelSwitcher* _levelPanelSwitcher = nullptr;
  SdkEventHandler* _sdkEventHandler = nullptr;
  UiController* _uiController = nullptr;
  engine::Disposable _back;
};

}  // namespace tl
