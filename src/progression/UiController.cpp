/*
 * Carries out the switch between drifting and a drag race and pushes values into the widgets.
 * Construct stores the services and Awake hooks up the two buttons, so both must have run before a
 * tap can do its work. Tapping to start turns on drift input and labels the coming race; the drag
 * button stops drifting and starts that race, and StartDriftButton goes back the other way. The
 * HUD setters keep no copy of what they are given: the value lives in the widget, so a reset is
 * simply another write.
 */
#include "progression/UiController.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "camera/CameraFollow.h"
#include "camera/CameraStateChanger.h"
#include "drag/CarStatsUI.h"
#include "drag/DragRaceController.h"
#include "drift/DriftRaceController.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/NumberFormat.h"
#include "engine/Prefab.h"
#include "engine/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/EndRaceScreen.h"
#include "progression/Money.h"
#include "progression/SdkEventHandler.h"
#include "screens/LoadingScreenService.h"
#include "screens/SpeedUnitService.h"
#include "screens/TutorialControlService.h"

namespace tl {

namespace {

// The values are spelled out because they are what FastChangeState receives to pick a camera.
enum CameraState { kDriftCamera = 0, kDragCamera = 1 };

// Where the shift-zone marker rests between races.
constexpr float kDefaultIdealRpm = 5300;
constexpr float kZoneMinRpm = 900;
constexpr float kZoneMaxRpm = 7000;

// Sets an absolute rotation, replacing the previous one, so repeated calls do not add up. With x
// to the right and y up, positive degrees turn counterclockwise.
void TurnAboutScreenAxis(engine::Transform& transform, float degrees) {
  transform.SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

}  // namespace

// The property's id is looked up once here, so the speed-line writes during a race need no lookup
// by name.
UiController::UiController() : _slider(engine::ui::Material::PropertyToID("_Slider")) {}

void UiController::Construct(
    LoadingScreenService& loadingScreenService, DragRaceController& dragRaceController,
    DriftRaceController& driftRaceController, CameraStateChanger& cameraStateChanger,
    CameraFollow& cameraFollow, CarStatsUI& carStatsUI, SpeedUnitService& speedUnitService,
    EndRaceScreen& endRaceScreen, LeagueControlService& leagueControlService,
    TutorialControlService& tutorialControlService, SdkEventHandler& sdkEventHandler) {
  // Only addresses are kept, so the services must outlive this controller's use of them.
  _loadingScreenService = &loadingScreenService;
  _dragRaceController = &dragRaceController;
  _driftRaceController = &driftRaceController;
  _cameraStateChanger = &cameraStateChanger;
  _cameraFollow = &cameraFollow;
  _carStatsUI = &carStatsUI;
  _speedUnitService = &speedUnitService;
  _endRaceScreen = &endRaceScreen;
  _leagueControlService = &leagueControlService;
  _tutorialControlService = &tutorialControlService;
  _sdkEventHandler = &sdkEventHandler;
  // Reads through dragButton, which must therefore be linked before Construct runs.
  _dragButtonRectTransform = dragButton->gameObject().GetComponent<engine::ui::RectTransform>();
}

void UiController::Awake() {
  tapToStart->onClick.AddListener([this] { TapToStart(); });
  dragButton->onClick.AddListener([this] { StartDragButton(); });
  // The speed lines rest at no strength until a race moves them.
  SetSpeedLineEffectToDefault();
}

// Puts the slider back to 0 so that the last race's strength is not left in the material.
void UiController::OnDestroy() { SetSpeedLineEffectToDefault(); }

// The drift race is stopped before the drag race starts, so the two modes do not run together. The
// countdown is blanked before its panel appears, which keeps old text from showing.
void UiController::StartDragButton() {
  _tutorialControlService->EnableWindowBeforeFirstStart();
  _sdkEventHandler->LevelStartEvent();
  _driftRaceController->StopDriftRace();
  countdownText->SetText("");
  _cameraStateChanger->FastChangeState(kDragCamera);
  _cameraFollow->StartLookAtTargetRoutine();
  dragPanel->SetActive(true);
  driftPanel->SetActive(false);
  _dragRaceController->StartDragRace();
}

void UiController::StartDriftButton(bool withLoadingScreen) {
  ChangeGreenZone(kDefaultIdealRpm, kZoneMinRpm, kZoneMaxRpm);
  _endRaceScreen->HideAll();
  _dragRaceController->StopDragRace();
  // The loading screen goes up before the camera and panels change and begins to hide only after
  // them, so the swap happens behind it. Without it the same swap is made in plain view.
  if (withLoadingScreen) _loadingScreenService->ShowLoadingScreen();
  _cameraFollow->StopLookAtTargetRoutine();
  _cameraStateChanger->FastChangeState(kDriftCamera);
  dragPanel->SetActive(false);
  driftPanel->SetActive(true);
  if (withLoadingScreen) _loadingScreenService->StartHideLoadingScreenRoutine();
  _endRaceScreen->gameObject().SetActive(false);
  _driftRaceController->StartDriftRace();
}

void UiController::CalculateRaceChallengeState() {
  const float player = _driftRaceController->GetCurrentPlayerTorque();
  const float ai = _dragRaceController->GetCurrentAiTorque();
  const float gap = ai - player;
  // The bounds themselves belong to no state: a gap of exactly 50 or -300 keeps the label.
  if (gap > 50) SetRaceChallengeState(RaceDifficulty::Impossible);
  if (gap > -300 && gap < 50) SetRaceChallengeState(RaceDifficulty::Challenge);
  if (gap < -300) SetRaceChallengeState(RaceDifficulty::Easy);
  // This test is separate from the label and its range overlaps Challenge: player 500 against 400
  // gives a gap of -100, which shows "CHALLENGE!" and still calls the tutorial.
  if (player > ai + 50) _tutorialControlService->EnableWindowAfterCompleteUpgrade();
}

void UiController::SetRaceChallengeState(RaceDifficulty state) {
  switch (state) {
    case RaceDifficulty::Easy:
      raceDifficultyText->SetText("EASY!");
      return;
    case RaceDifficulty::Challenge:
      raceDifficultyText->SetText("CHALLENGE!");
      return;
    case RaceDifficulty::Impossible:
      raceDifficultyText->SetText("IMPOSSIBLE!");
      return;
  }
  // Reached only by a value outside the three enumerators, since every case returns.
  raceDifficultyText->SetText("Default!");
}

// Eases the overlay to its normal size over two seconds; the reset below returns it to 1.7 times
// that size in a tenth of a second, ready for the next use.
void UiController::SetNitroEffect() {
  engine::DOScale(dragNitroEffect->transform(), glm::vec3(1), 2);
}

void UiController::SetNitroEffectToDefault() {
  engine::DOScale(dragNitroEffect->transform(), glm::vec3(1.7f), 0.1f);
}

void UiController::SetSpeedLineEffect(float speedKmh) {
  // 150 km/h gives 0.75; the clamp keeps negative speeds at 0 and anything above 200 at 1.
  dragSpeedLineEffect->material().SetFloat(_slider, std::clamp(speedKmh / 200, 0.0f, 1.0f));
}

void UiController::SetSpeedLineEffectToDefault() {
  dragSpeedLineEffect->material().SetFloat(_slider, 0);
}

// Maps the rpm linearly onto the dial: minRpm lands at 113.2 degrees and maxRpm at -77.5. The
// resting values give 4400 / 6100 = 0.721, so about -24.4 degrees. An rpm outside the range is not
// clamped and turns the marker past those ends, and maxRpm must differ from minRpm because their
// difference is the divisor.
void UiController::ChangeGreenZone(float idealRpmToShift, float minRpm, float maxRpm) {
  // The marker's art shows the zone's width; only its angle on the dial is set here.
  const float degrees = (idealRpmToShift - minRpm) / (maxRpm - minRpm) * -190.7f + 113.2f;
  TurnAboutScreenAxis(greenZoneImage->transform(), degrees);
}

void UiController::SetProgressToPlayerDragBar(float value) {
  dragBarPlayer->SetFillAmount(value);
  // The mark is held on its track while the fill above gets the raw value. Half way gives 0.5 *
  // 680 - 340 = 0, the centre; 1.2 is cut to 1 and gives 340, the right end.
  const float x =
      value < 0 ? kDragBarMarkLeft : std::min(value, 1.0f) * kDragBarMarkTrack + kDragBarMarkLeft;
  dragBarPlayerMark->rectTransform()->SetLocalPosition({x, kDragBarMarkHeight, 0});
}

void UiController::SetProgressToOpponentDragBar(float value) {
  dragBarOpponent->SetFillAmount(value);
}

void UiController::SetDragBarsToDefault() {
  dragBarPlayer->SetFillAmount(0);
  dragBarOpponent->SetFillAmount(0);
  dragBarPlayerMark->rectTransform()->SetLocalPosition({kDragBarMarkLeft, kDragBarMarkHeight, 0});
}

void UiController::InteractableDragBars(bool state) { dragBarsPanel->SetActive(state); }

void UiController::SetTextToDragCountDown(const std::string& value) {
  countdownText->SetText(value);
}

const std::string& UiController::countdownShown() const { return countdownText->text(); }

void UiController::StartUpdateDragCarStats() { _carStatsUI->StartUpdateStatsRoutine(); }

void UiController::StopUpdateDragCarStats() { _carStatsUI->StopUpdateStatsRoutine(); }

void UiController::ShowEndRaceScreen(float playerTime, float aiTime, float difference) {
  endRaceScreen->gameObject().SetActive(true);
  // A dead heat, with a difference of 0, counts as a win.
  if (difference >= 0) {
    endRaceScreen->ShowWinScreen(playerTime, aiTime, difference);
  } else {
    endRaceScreen->ShowLoseScreen(playerTime, aiTime, difference);
  }
}

// The label is worked out from the torques at the moment of the tap, so a later change in either
// needs another CalculateRaceChallengeState call.
void UiController::TapToStart() {
  _driftRaceController->InputSubscription();
  tapToStart->gameObject().SetActive(false);
  CalculateRaceChallengeState();
}

void UiController::UpdateBarAmountValue(float value) { barFill->SetFillAmount(value); }

void UiController::UpdateBarColor(float value) {
  // Green and blue fade together as t grows: 0.25 gives (1, 0.75, 0.75). The clamp keeps both
  // channels within 0..1 when the value overshoots.
  const float t = engine::Mathf::Clamp01(value);
  barFill->SetColor({1, 1 - t, 1 - t, 1});
}

// The value arrives in km/h and is converted only for display, so 100 in miles mode is formatted
// from 62.1371.
void UiController::SetSpeedTextToDriftLimitBar(float value) {
  driftLimitBarText->SetText(
      engine::NumberFormat::ZeroPadded(_speedUnitService->speedMultiply() * value, 2));
}

void UiController::DescribeFields(engine::Fields<UiController>& fields) {
  fields.Link("countdownText", &UiController::countdownText);
  fields.Link("raceDifficultyText", &UiController::raceDifficultyText);
  fields.Link("greenZoneImage", &UiController::greenZoneImage);
  fields.Link("dragSpeedLineEffect", &UiController::dragSpeedLineEffect);
  fields.Link("dragNitroEffect", &UiController::dragNitroEffect);
  fields.Link("dragButton", &UiController::dragButton);
  fields.Link("driftPanel", &UiController::driftPanel);
  fields.Link("dragPanel", &UiController::dragPanel);
  fields.Link("dragBarsPanel", &UiController::dragBarsPanel);
  fields.Link("dragBarPlayer", &UiController::dragBarPlayer);
  fields.Link("dragBarPlayerMark", &UiController::dragBarPlayerMark);
  fields.Link("dragBarOpponent", &UiController::dragBarOpponent);
  fields.Link("endRaceScreen", &UiController::endRaceScreen);
  fields.Link("tapToStart", &UiController::tapToStart);
  fields.Link("moneyPanel", &UiController::moneyPanel);
  fields.Link("barFill", &UiController::barFill);
  fields.Link("driftLimitBarText", &UiController::driftLimitBarText);
}

}  // namespace tl
