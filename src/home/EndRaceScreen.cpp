/*
 * Takes a finished race from its result to its payout. Showing a result saves the reward as
 * pending and fills the labels; a button, the back action or a completed ad then leads to one of
 * two payout methods. Both credit the money, erase the pending record, switch the buttons off and
 * hand over to the UI controller. The buttons' interactable state is shared by clicks and back,
 * and hiding the screens turns it on again for the next race.
 */
#include "home/EndRaceScreen.h"

#include <cmath>
#include <string>

#include "economy/LeagueControlService.h"
#include "economy/LevelPanelSwitcher.h"
#include "economy/Money.h"
#include "economy/PendingReward.h"
#include "economy/SdkEventHandler.h"
#include "engine/BackAction.h"
#include "engine/GameObject.h"
#include "engine/NumberFormat.h"
#include "engine/Prefab.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/EnemyCarUpgradeService.h"
#include "home/Roulette.h"
#include "home/TutorialControlService.h"
#include "home/UiController.h"
#include "shared/FloatToUiExtension.h"
#include "toolkit/core/ToluToolKit.h"

namespace tl {

namespace {

std::string Seconds(float seconds) { return engine::NumberFormat::Fixed(seconds, 4) + " s"; }

}  // namespace

// Keeps the addresses of services it does not own, so they have to outlive this screen. The
// pointers are null until this runs, and showing or paying a result uses them unchecked.
void EndRaceScreen::Construct(LeagueControlService& leagueControlService,
                              LevelPanelSwitcher& levelPanelSwitcher,
                              SdkEventHandler& sdkEventHandler, UiController& uiController,
                              TutorialControlService& tutorialControlService,
                              EnemyCarUpgradeService& enemyCarUpgradeService) {
  _leagueControlService = &leagueControlService;
  _levelPanelSwitcher = &levelPanelSwitcher;
  _sdkEventHandler = &sdkEventHandler;
  _uiController = &uiController;
  _tutorialControlService = &tutorialControlService;
  _enemyCarUpgradeService = &enemyCarUpgradeService;
}

void EndRaceScreen::Awake() {
  noThanksButton->onClick.AddListener([this] { Win(false); });
  rewardButton->onClick.AddListener([this] { ShowRewardedAd(); });
  loseRewardButton->onClick.AddListener([this] { Lose(); });
  // Back shares the payout methods with the two plain buttons, so both ways credit the same amount
  // and clean up alike.
  _back = world().backAction().Add([this] { return TakePlainReward(); });
}

bool EndRaceScreen::TakePlainReward() {
  if (!gameObject().activeSelf()) return false;
  // While a payout is on its way the buttons are off, and back waits with them.
  if (winScreen->activeSelf() && noThanksButton->interactable()) {
    Win(false);
  } else if (loseScreen->activeSelf() && loseRewardButton->interactable()) {
    Lose();
  }
  // Reached also when neither branch paid, so a press made while the buttons are off still counts
  // as handled here.
  return true;
}

void EndRaceScreen::ShowRewardedAd() {
  // Closing the ad without the reward leaves the screen as it is, both choices still open. An
  // ad that completes after the plain reward was taken (the screen is gone) pays nothing more.
  ToluToolKit::Instance().adManager()->ShowRewardedAd(
      kRewardPlacement,
      [this] {
        if (winScreen->activeInHierarchy()) Win(true);
      },
      [] {});
}

void EndRaceScreen::ShowWinScreen(float youTime, float aiTime, float difference) {
  winVfx->Play();
  _sdkEventHandler->LevelWinEvent();
  // The level moves on before the panel below is filled, because the progress shown there is
  // worked out from the new level.
  _levelPanelSwitcher->NextLevel();
  // Saved with the level it was won with: a game closed before a button is pressed pays it at
  // the next start.
  PendingReward::Save(_leagueControlService->GetCurrentRewardForWin());
  _tutorialControlService->EnableWindowAfterWin();
  // With the next league already open there is no progress left to show, so the panel and its
  // counter are hidden. The player's torque is saved for the coming opponent instead, which relies
  // on the level having moved on above.
  if (_levelPanelSwitcher->isNextLeagueOpen() == 1) {
    _enemyCarUpgradeService->SaveCurrentPlayerTorque();
    levelsCompleteText->gameObject().SetActive(false);
    nextCarPanel->SetActive(false);
  } else {
    const int level = _levelPanelSwitcher->currentUiLevelConcreteLeague();
    const int gate = _leagueControlService->GetLevelForUpLeague();
    levelsCompleteText->gameObject().SetActive(true);
    nextCarPanel->SetActive(true);
    cupImageOfNextLeague->SetSprite(_leagueControlService->GetNextLeagueCupImage());
    nextCarImageClosed->SetSprite(_leagueControlService->GetNextLeagueCarImageClosed());
    nextCarImageOpen->SetSprite(_leagueControlService->GetNextLeagueCarImageOpen());
    // The level counter starts at 1 and has already advanced, so level - 1 is the number of wins.
    // After the third win of a league whose gate is 10, level is 4: the picture fills to 0.3 and
    // the text reads "3 / 10". The casts keep the division from being cut to a whole number.
    nextCarImageOpen->SetFillAmount(static_cast<float>(level - 1) / static_cast<float>(gate));
    levelsCompleteText->SetText(std::to_string(level - 1) + " / " + std::to_string(gate));
  }
  winScreen->SetActive(true);
  differenceTextWin->SetText("+ " + engine::NumberFormat::Fixed(difference, 4));
  youTimeTextWin->SetText(Seconds(youTime));
  opponentTimeTextWin->SetText(Seconds(aiTime));
  _uiController->CalculateRaceChallengeState();
}

void EndRaceScreen::ShowLoseScreen(float youTime, float aiTime, float difference) {
  _sdkEventHandler->LevelLoseEvent();
  loseScreen->SetActive(true);
  PendingReward::Save(_leagueControlService->GetCurrentRewardForLose());
  // On a loss the difference is negative, since it is the opponent's time minus the player's. Its
  // sign is dropped because the text brings its own: 12.5 against the player's 13.25 gives -0.75,
  // shown as "- 0.7500".
  differenceTextLose->SetText("- " + engine::NumberFormat::Fixed(std::fabs(difference), 4));
  rewardText->SetText(
      FloatToUiExtension::ToUiFormat(_leagueControlService->GetCurrentRewardForLose()));
  youTimeTextLose->SetText(Seconds(youTime));
  opponentTimeTextLose->SetText(Seconds(aiTime));
}

// The multiplied amount is the one the roulette last displayed, so the player gets the figure on
// the label: a reward of 500 at x3 pays 1500. The plain amount is asked from the league service
// again rather than read from the pending record.
void EndRaceScreen::Win(bool reward) {
  winVfx->Stop();
  const float amount =
      reward ? roulette->multipliedValue() : _leagueControlService->GetCurrentRewardForWin();
  Money::Current().Add(MoneyType::Real, amount, false);
  // Cleared after the credit, so at no moment is the reward neither credited nor saved. Left in
  // place, the record would be paid again at the next start.
  PendingReward::Clear();
  DisableButtonInteractable();
  _uiController->StartDriftButton(true);
}

// Pays as the plain win does, then lets the tutorial service react; the call is made after every
// loss, not just the first.
void EndRaceScreen::Lose() {
  Money::Current().Add(MoneyType::Real, _leagueControlService->GetCurrentRewardForLose(), false);
  PendingReward::Clear();
  DisableButtonInteractable();
  _uiController->StartDriftButton(true);
  _tutorialControlService->EnableWindowAfterFirstLose();
}

float EndRaceScreen::GetRewardValueForWin() const {
  return _leagueControlService->GetCurrentRewardForWin();
}

void EndRaceScreen::HideAll() {
  // Hiding goes with re-enabling: the last payout left the buttons off, and the next result could
  // otherwise be taken neither by click nor by back.
  winScreen->SetActive(false);
  loseScreen->SetActive(false);
  EnableButtonInteractable();
}

void EndRaceScreen::EnableButtonInteractable() { SetButtonsInteractable(true); }

// More than the opposite of enabling: each call also schedules a request for an interstitial, so
// it belongs to a payout and not to a mere wish to grey the buttons out.
void EndRaceScreen::DisableButtonInteractable() {
  ReturnToMainMenuEvent();
  SetButtonsInteractable(false);
}

// The three buttons change together whichever screen is up, which lets the back action judge each
// screen by a single button.
void EndRaceScreen::SetButtonsInteractable(bool interactable) {
  noThanksButton->SetInteractable(interactable);
  rewardButton->SetInteractable(interactable);
  loseRewardButton->SetInteractable(interactable);
}

void EndRaceScreen::ReturnToMainMenuEvent() {
  // A delayed call rather than a routine of this screen: the screen is switched off straight
  // after a payout, and the request must still go out.
  engine::DOVirtual::DelayedCall(
      kReturnDelaySeconds, [this] { _sdkEventHandler->ShowInterstitialAd(kReturnPlacement); },
      true);
}

void EndRaceScreen::DescribeFields(engine::Fields<EndRaceScreen>& fields) {
  fields.Link("winVfx", &EndRaceScreen::winVfx);
  fields.Link("winScreen", &EndRaceScreen::winScreen);
  fields.Link("nextCarPanel", &EndRaceScreen::nextCarPanel);
  fields.Link("nextCarImageClosed", &EndRaceScreen::nextCarImageClosed);
  fields.Link("nextCarImageOpen", &EndRaceScreen::nextCarImageOpen);
  fields.Link("cupImageOfNextLeague", &EndRaceScreen::cupImageOfNextLeague);
  fields.Link("levelsCompleteText", &EndRaceScreen::levelsCompleteText);
  fields.Link("youTimeTextWin", &EndRaceScreen::youTimeTextWin);
  fields.Link("differenceTextWin", &EndRaceScreen::differenceTextWin);
  fields.Link("opponentTimeTextWin", &EndRaceScreen::opponentTimeTextWin);
  fields.Link("noThanksButton", &EndRaceScreen::noThanksButton);
  fields.Link("rewardButton", &EndRaceScreen::rewardButton);
  fields.Link("loseScreen", &EndRaceScreen::loseScreen);
  fields.Link("rewardText", &EndRaceScreen::rewardText);
  fields.Link("youTimeTextLose", &EndRaceScreen::youTimeTextLose);
  fields.Link("differenceTextLose", &EndRaceScreen::differenceTextLose);
  fields.Link("opponentTimeTextLose", &EndRaceScreen::opponentTimeTextLose);
  fields.Link("loseRewardButton", &EndRaceScreen::loseRewardButton);
  fields.Link("roulette", &EndRaceScreen::roulette);
}

}  // namespace tl
