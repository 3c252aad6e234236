/*
 * Drives the screen interface: it slides the home controls in and out, switches between drifting
 * and drag racing, and shows the panels, pop-up, fade and race readouts. Construct connects the
 * events of the races, cars and economy to the methods that display them, and Awake binds the
 * buttons and the back action. TapToStart brings in the home screen, StartDragButton leaves it for
 * a race, ShowEndRaceScreen shows the result and StartDriftButton returns to drifting. Position
 * slides go through Slide, which keeps one tween for each rect and axis, and the tutorial's two
 * flags decide which controls come in.
 */
#include "home/UiController.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "camera/CameraFollow.h"
#include "camera/CameraStateChanger.h"
#include "drag/AiDragMovement.h"
#include "drag/CarStatsUI.h"
#include "drag/DragCarMovement.h"
#include "drag/DragRaceController.h"
#include "drift/DriftCarController.h"
#include "drift/DriftRaceController.h"
#include "drift/EngineLimiter.h"
#include "economy/LeagueControlService.h"
#include "economy/Money.h"
#include "economy/PowerUpgrade.h"
#include "economy/SdkEventHandler.h"
#include "economy/TireReward.h"
#include "engine/BackAction.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/NumberFormat.h"
#include "engine/Prefab.h"
#include "engine/TweenShortcuts.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "home/ContentClamper.h"
#include "home/EndRaceScreen.h"
#include "home/TutorialControlService.h"
#include "shared/LoadingScreenService.h"
#include "shared/SpeedUnitService.h"

namespace tl {

namespace {

// Unscoped so that the values convert to plain integers when passed to FastChangeState.
enum CameraState { kDriftCamera = 0, kDragCamera = 1 };

// Where the shift-zone marker rests between races.
constexpr float kDefaultIdealRpm = 5300;
// The ends of the dial that StartDriftButton uses to place the resting marker.
constexpr float kZoneMinRpm = 900;
constexpr float kZoneMaxRpm = 7000;

// How long the home screen's slides take.
constexpr float kSlideInSeconds = 1;
// Hiding is ten times quicker than showing, because the controls are switched off or covered while
// they move away.
constexpr float kSlideOutSeconds = 0.1f;
constexpr float kPanelSlideSeconds = 1;
constexpr float kTuningSlideSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;
// The loading overlay's alpha while it darkens the screen.
constexpr float kFadedAlpha = 0.3f;

constexpr engine::Ease kLinear = engine::Ease::Linear;

// Sets the whole rotation, so calling it twice with the same angle does not turn the object
// further.
void TurnAboutScreenAxis(engine::Transform& transform, float degrees) {
  transform.SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

engine::ui::RectTransform* RectOf(const engine::Component& component) {
  return component.gameObject().GetComponent<engine::ui::RectTransform>();
}

// Switches the component's whole object, children included, not just the component.
void Show(const engine::Component& component, bool shown) {
  component.gameObject().SetActive(shown);
}

}  // namespace

// The property's id is looked up once here, since the speed lines are updated at every speed
// change during a race.
UiController::UiController() : _slider(engine::ui::Material::PropertyToID("_Slider")) {}

// Connects everything this screen listens to. The linked fields must be filled before it runs,
// because RectOf is given the buttons by reference. The connections are collected in _modeEvents,
// as their callbacks capture this object.
void UiController::Construct(
    LoadingScreenService& loadingScreenService, DragRaceController& dragRaceController,
    DriftRaceController& driftRaceController, CameraStateChanger& cameraStateChanger,
    CameraFollow& cameraFollow, CarStatsUI& carStatsUI, SpeedUnitService& speedUnitService,
    EndRaceScreen& endRaceScreen, LeagueControlService& leagueControlService,
    TutorialControlService& tutorialControlService, SdkEventHandler& sdkEventHandler,
    DragCarMovement& dragCarMovement, AiDragMovement& aiDragMovement,
    DriftCarController& driftCarController, EngineLimiter& engineLimiter,
    PowerUpgrade& powerUpgrade, TireReward& tireReward) {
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
  _tuningOpenPanelButtonRectTransform = RectOf(*tuningOpenPanelButton);
  _upgradeIncomeButtonRectTransform = RectOf(*upgradeIncomeButton);
  _upgradePowerButtonRectTransform = RectOf(*upgradePowerButton);
  _upgradeTireButtonRectTransform = RectOf(*upgradeTireButton);
  _maxSpeedButtonRectTransform = RectOf(*maxSpeedButton);
  _x2IncomeButtonRectTransform = RectOf(*x2IncomeButton);
  _maxTireButtonRectTransform = RectOf(*maxTireButton);
  _settingButtonRectTransform = RectOf(*settingButton);
  _moneyPanelRectTransform = RectOf(*moneyPanel);
  _dragButtonRectTransform = RectOf(*dragButton);

  _modeEvents.Add(dragRaceController.RaceStarted().Connect([this] { StartUpdateDragCarStats(); }));
  _modeEvents.Add(dragRaceController.CountdownChanged().Connect(
      [this](const std::string& text) { SetTextToDragCountDown(text); }));
  _modeEvents.Add(dragRaceController.RaceRunningChanged().Connect(
      [this](bool running) { InteractableDragBars(running); }));
  _modeEvents.Add(dragRaceController.RaceFinished().Connect(
      [this](float playerTime, float aiTime, float difference) {
        ShowEndRaceScreen(playerTime, aiTime, difference);
      }));
  // Runs for every stop, so the bars are back at the start before the next race shows them.
  _modeEvents.Add(dragRaceController.RaceStopped().Connect([this] {
    StopUpdateDragCarStats();
    SetDragBarsToDefault();
  }));
  ListenToDragCars(dragCarMovement, aiDragMovement);
  _modeEvents.Add(driftCarController.ShownSpeedChanged().Connect(
      [this](float speed) { SetSpeedTextToDriftLimitBar(speed); }));
  _modeEvents.Add(engineLimiter.LimiterChanged().Connect([this](float value) {
    UpdateBarAmountValue(value);
    UpdateBarColor(value);
  }));

  // The economy's changes that show on the home screen.
  _modeEvents.Add(leagueControlService.EnvironmentChangeDue().Connect([this](bool withAnimation) {
    // Without animation the environment is loaded at once; otherwise the load is put in the middle
    // of a fade, when the screen is darkest.
    if (!withAnimation) {
      _driftRaceController->AsyncEnvironmentLoad();
      return;
    }
    FadeOver([this] { _driftRaceController->AsyncEnvironmentLoad(); });
  }));
  _modeEvents.Add(
      leagueControlService.NextLeagueLocked().Connect([this] { ShowCloseNextLeaguePopUp(); }));
  // The home screen stays hidden from here until LeagueChangeShown brings it back.
  _modeEvents.Add(leagueControlService.LeagueChangeStarted().Connect([this] {
    HideAllUi();
    CalculateRaceChallengeState();
    _relabelOnCarLoad = true;
  }));
  // The label above was worked out against the car that is leaving; the new league's car comes
  // half a second later.
  _modeEvents.Add(driftRaceController.CarModelLoaded().Connect([this] {
    // Reads the mark and clears it in one step, so only the first car loaded after a league change
    // refreshes the label; other loads leave it alone.
    if (std::exchange(_relabelOnCarLoad, false)) CalculateRaceChallengeState();
  }));
  _modeEvents.Add(leagueControlService.LeagueChangeShown().Connect([this] { ShowAllUi(); }));
  // An upgrade changes the player's torque, so the difficulty label is worked out again and the
  // tutorial's upgrade step gets its chance.
  _modeEvents.Add(powerUpgrade.LevelShown().Connect([this] { CalculateRaceChallengeState(); }));
  _modeEvents.Add(tireReward.InfinityModeChanged().Connect(
      [this](bool state) { InteractableInfinityTireMode(state); }));
}

// The player's car feeds the effects, the shift marker and one progress bar; the opponent feeds
// only its own bar.
void UiController::ListenToDragCars(DragCarMovement& player, AiDragMovement& opponent) {
  _modeEvents.Add(player.NitroFired().Connect([this] { SetNitroEffect(); }));
  _modeEvents.Add(
      player.SpeedChanged().Connect([this](float speedKmh) { SetSpeedLineEffect(speedKmh); }));
  // The effects belong to the player's run, so they rest when that run ends, even if the race
  // itself has not stopped.
  _modeEvents.Add(player.RunFinished().Connect([this] {
    SetNitroEffectToDefault();
    SetSpeedLineEffectToDefault();
  }));
  _modeEvents.Add(
      player.GreenZoneChanged().Connect([this](float idealRpmToShift, float minRpm, float maxRpm) {
        ChangeGreenZone(idealRpmToShift, minRpm, maxRpm);
      }));
  _modeEvents.Add(
      player.ProgressChanged().Connect([this](float share) { SetProgressToPlayerDragBar(share); }));
  _modeEvents.Add(opponent.ProgressChanged().Connect(
      [this](float share) { SetProgressToOpponentDragBar(share); }));
}

// Binds the buttons and adds three back handlers, each returning true when it has used the press.
void UiController::Awake() {
  tapToStart->onClick.AddListener([this] { TapToStart(); });
  closeSettingButton->onClick.AddListener([this] { CloseSettingPanel(); });
  settingButton->onClick.AddListener([this] { OpenSettingPanel(); });
  dragButton->onClick.AddListener([this] { StartDragButton(); });
  tuningOpenPanelButton->onClick.AddListener([this] { OpenTuningPanel(); });
  closeTuningPanelButton->onClick.AddListener([this] { CloseTuningPanel(); });
  closeNextLeagueClosedPopUpButton->onClick.AddListener([this] { HideCloseNextLeaguePopUp(); });
  // Added with the default priority, while the pop-up below gets its own, as it can lie over the
  // home screen.
  _panelBack = world().backAction().Add([this] { return CloseOpenPanel(); });
  _popUpBack = world().backAction().Add([this] { return HideOpenPopUp(); },
                                        engine::BackAction::kPopupPriority);
  _raceBack = world().backAction().Add([this] { return HoldRace(); });
  // The speed lines rest at no strength until a race moves them.
  SetSpeedLineEffectToDefault();
}

// The strength is stored in the material and not in this object, so it is put back to 0 when the
// screen goes away.
void UiController::OnDestroy() { SetSpeedLineEffectToDefault(); }

// Leaves drifting for a drag race. The tutorial panel comes first, and the drift race is stopped
// before the drag race starts.
void UiController::StartDragButton() {
  _tutorialControlService->EnableWindowBeforeFirstStart();
  _sdkEventHandler->LevelStartEvent();
  _driftRaceController->StopDriftRace();
  // Clears the last text before the panel that carries it is shown.
  countdownText->SetText("");
  _cameraStateChanger->FastChangeState(kDragCamera);
  _cameraFollow->StartLookAtTargetRoutine();
  dragPanel->SetActive(true);
  driftPanel->SetActive(false);
  // Started last, when the camera and the panel that the race's events write to are already in
  // place.
  _dragRaceController->StartDragRace();
}

// Returns to drifting, with the drag race stopped before the panels are swapped. With a loading
// screen, it is raised before the camera and panels change and lowered after, so the switch
// happens behind it.
void UiController::StartDriftButton(bool withLoadingScreen) {
  ChangeGreenZone(kDefaultIdealRpm, kZoneMinRpm, kZoneMaxRpm);
  _endRaceScreen->HideAll();
  _dragRaceController->StopDragRace();
  if (withLoadingScreen) _loadingScreenService->ShowLoadingScreen();
  _cameraFollow->StopLookAtTargetRoutine();
  _cameraStateChanger->FastChangeState(kDriftCamera);
  dragPanel->SetActive(false);
  driftPanel->SetActive(true);
  if (withLoadingScreen) _loadingScreenService->StartHideLoadingScreenRoutine();
  _endRaceScreen->gameObject().SetActive(false);
  _driftRaceController->StartDriftRace();
}

// Moves a rect along one axis and first kills the tween already moving it there, so a quick hide
// and show cannot pull it two ways. The axes are kept apart because an upgrade button moves on Y
// with the home screen and on X with the tuning panel. The first slide of a rect makes an empty
// entry in the map. The tween is returned so that callers can add OnComplete.
engine::Tween UiController::Slide(engine::ui::RectTransform& rect, Axis axis, float to,
                                  float seconds, engine::Ease ease) {
  engine::Tween& running = _slides[{&rect, axis}];
  running.Kill();
  running = axis == Axis::X ? engine::ui::DOAnchorPosX(rect, to, seconds)
                            : engine::ui::DOAnchorPosY(rect, to, seconds);
  running.SetEase(ease);
  return running;
}

// The level panel comes in for everyone, the settings button only after the first win.
void UiController::ShowTopUi() {
  if (_tutorialControlService->isTutorial()) {
    Show(*settingButton, true);
    Slide(*_settingButtonRectTransform, Axis::Y, -150, kSlideInSeconds);
  }
  Show(*levelPanels, true);
  Slide(*levelPanels, Axis::Y, -175, kSlideInSeconds);
}

// The tutorial's hand is started when the race button has arrived, because the hand reads its
// target's position once and would otherwise point at a place on the way.
void UiController::ShowSideUi() {
  Show(*moneyPanel, true);
  Show(*dragButton, true);
  Slide(*_moneyPanelRectTransform, Axis::X, 100, kSlideInSeconds, kLinear);
  Slide(*_dragButtonRectTransform, Axis::X, -159, kSlideInSeconds, kLinear).OnComplete([this] {
    _tutorialControlService->EnableHandAfterFirstStartGame();
  });
  // Before the first win only money and the race button are shown; tuning and the reward buttons
  // stay away.
  if (!_tutorialControlService->isTutorial()) return;
  tuningPanel->SetActive(true);
  sideRewardsPanel->SetActive(true);
  for (engine::ui::Button* button :
       {tuningOpenPanelButton, maxSpeedButton, maxTireButton, x2IncomeButton}) {
    Show(*button, true);
  }
  // The boost buttons follow one another in.
  Slide(*_tuningOpenPanelButtonRectTransform, Axis::X, 64, kSlideInSeconds, kLinear);
  // All three stop at -125, but take 1.2, 1.4 and 1.6 seconds.
  Slide(*_maxSpeedButtonRectTransform, Axis::X, -125, 1.2f, kLinear);
  Slide(*_maxTireButtonRectTransform, Axis::X, -125, 1.4f, kLinear);
  Slide(*_x2IncomeButtonRectTransform, Axis::X, -125, 1.6f, kLinear);
}

// Both containers are switched on each time, but their controls slide in only when the flags allow
// it. At a new player's first showing neither flag is set, so nothing moves in; the power button
// and drift bar come at the next showing, and the rest after the first win.
void UiController::ShowBottomUi() {
  leagueButtons->SetActive(true);
  upgradesPanel->SetActive(true);
  if (_tutorialControlService->isTutorialHandAfterFirstStartGame()) {
    Slide(*_upgradePowerButtonRectTransform, Axis::Y, 380, kSlideInSeconds, kLinear);
    Slide(*driftLimitBar, Axis::Y, 665, kSlideInSeconds, engine::Ease::OutBack);
  }
  if (_tutorialControlService->isTutorial()) {
    Slide(*nextLeagueButton, Axis::X, 400, kSlideInSeconds, kLinear);
    Slide(*previousLeagueButton, Axis::X, -400, kSlideInSeconds, kLinear);
    Slide(*_upgradeTireButtonRectTransform, Axis::Y, 380, kSlideInSeconds, kLinear);
    Slide(*_upgradeIncomeButtonRectTransform, Axis::Y, 380, kSlideInSeconds, kLinear);
  }
}

// The button and panel vanish at once; the slide then parks them at 300, so that the next showing
// has somewhere to slide in from.
void UiController::HideTopUi() {
  Show(*settingButton, false);
  Slide(*_settingButtonRectTransform, Axis::Y, 300, kSlideOutSeconds);
  Show(*levelPanels, false);
  Slide(*levelPanels, Axis::Y, 300, kSlideOutSeconds);
}

void UiController::HideSideUi() {
  // The boost buttons stay active, only off screen: their timers keep running.
  tuningPanel->SetActive(false);
  Show(*moneyPanel, false);
  Show(*tuningOpenPanelButton, false);
  Show(*dragButton, false);
  Slide(*_moneyPanelRectTransform, Axis::X, -100, kSlideOutSeconds);
  Slide(*_dragButtonRectTransform, Axis::X, 300, kSlideOutSeconds);
  Slide(*_tuningOpenPanelButtonRectTransform, Axis::X, -100, kSlideOutSeconds);
  Slide(*_maxSpeedButtonRectTransform, Axis::X, 300, kSlideOutSeconds);
  Slide(*_maxTireButtonRectTransform, Axis::X, 300, kSlideOutSeconds);
  Slide(*_x2IncomeButtonRectTransform, Axis::X, 300, kSlideOutSeconds);
}

// The drift bar is not switched off here, only moved down to -2000.
void UiController::HideBottomUi() {
  leagueButtons->SetActive(false);
  upgradesPanel->SetActive(false);
  Slide(*_upgradeTireButtonRectTransform, Axis::Y, -300, kSlideOutSeconds);
  Slide(*_upgradePowerButtonRectTransform, Axis::Y, -300, kSlideOutSeconds);
  Slide(*_upgradeIncomeButtonRectTransform, Axis::Y, -300, kSlideOutSeconds);
  Slide(*nextLeagueButton, Axis::X, 800, kSlideOutSeconds);
  Slide(*previousLeagueButton, Axis::X, -800, kSlideOutSeconds);
  Slide(*driftLimitBar, Axis::Y, -2000, kSlideOutSeconds);
}

// Used by other classes to bring the home screen back after a loss, a win or a league change.
void UiController::ShowAllUi() {
  ShowTopUi();
  ShowSideUi();
  ShowBottomUi();
}

void UiController::HideAllUi() {
  HideTopUi();
  HideSideUi();
  HideBottomUi();
}

// Starts the same three groups as ShowAllUi in another order. Either way ShowBottomUi reads the
// hand flag before the race button's one-second slide can end and set it.
void UiController::EnableUiAnimation() {
  ShowTopUi();
  ShowBottomUi();
  ShowSideUi();
}

// The background is switched on at once and doubles as the sign that settings are open, which
// CloseOpenPanel reads.
void UiController::OpenSettingPanel() {
  _sdkEventHandler->ShowInterstitialAd("open_settings");
  HideTopUi();
  HideSideUi();
  HideBottomUi();
  settingBackGround->SetActive(true);
  Slide(*settingPanel, Axis::Y, 0, kPanelSlideSeconds, kLinear);
}

// The background goes first, so settings already count as closed while the panel is still sliding
// out.
void UiController::CloseSettingPanel() {
  settingBackGround->SetActive(false);
  Slide(*settingPanel, Axis::Y, 2000, kPanelSlideSeconds, kLinear);
  ShowBottomUi();
  ShowTopUi();
  ShowSideUi();
}

// Closes at most one panel for each press of back, settings before tuning, and returns false when
// neither is open.
bool UiController::CloseOpenPanel() {
  if (settingBackGround->activeSelf()) {
    CloseSettingPanel();
    return true;
  }
  // Tuning has its own mark because its bar is switched on only after the upgrade buttons have
  // left, 0.3 seconds after opening.
  if (!_isTuningPanelOpen) return false;
  CloseTuningPanel();
  return true;
}

// The pop-up's panel stays active until its slide out ends, so back pressed during that second is
// still taken here.
bool UiController::HideOpenPopUp() {
  if (!nextLeagueClosedPopUpPanel->activeSelf()) return false;
  HideCloseNextLeaguePopUp();
  return true;
}

// Reports back as used while a race is on screen and does nothing else, so the press has no effect
// until the end screen appears.
bool UiController::HoldRace() const {
  return dragPanel->activeSelf() && !endRaceScreen->gameObject().activeSelf();
}

// Sends the upgrade buttons off to the left and then brings the tuning bar into their place. All
// three slides last equally long, so waiting for the last one is enough. The tutorial's hand is
// put away first, as it may be pointing at the button just pressed.
void UiController::OpenTuningPanel() {
  _isTuningPanelOpen = true;
  _sdkEventHandler->ShowInterstitialAd("open_tuning");
  _tutorialControlService->DisableHand();
  Slide(*_upgradeTireButtonRectTransform, Axis::X, -2000, kTuningSlideSeconds, kLinear);
  Slide(*_upgradePowerButtonRectTransform, Axis::X, -2000, kTuningSlideSeconds, kLinear);
  Slide(*_upgradeIncomeButtonRectTransform, Axis::X, -2000, kTuningSlideSeconds, kLinear)
      .OnComplete([this] {
        tuningBarPanel->SetActive(true);
        Slide(*tuningBar, Axis::X, 0, kTuningSlideSeconds, kLinear);
      });
}

// Runs the opening in reverse: the bar leaves first, then the buttons return to their own places
// at -300, 0 and 300.
void UiController::CloseTuningPanel() {
  _isTuningPanelOpen = false;
  Slide(*tuningBar, Axis::X, 2000, kTuningSlideSeconds, kLinear).OnComplete([this] {
    Slide(*_upgradeTireButtonRectTransform, Axis::X, -300, kTuningSlideSeconds, kLinear);
    Slide(*_upgradePowerButtonRectTransform, Axis::X, 0, kTuningSlideSeconds, kLinear);
    Slide(*_upgradeIncomeButtonRectTransform, Axis::X, 300, kTuningSlideSeconds, kLinear);
    // Switched off only after the slide, or the bar would disappear instead of moving out.
    tuningBarPanel->SetActive(false);
    tuningBarContentClamper->SetDefaultValue();
  });
}

// Shown when the player asks for a league that is still locked. Pictures and text are filled in at
// every opening because they depend on the current league; with a needed level of 10 the text
// reads "Beat level 10 to reach next league".
void UiController::ShowCloseNextLeaguePopUp() {
  nextLeagueClosedPopUpCurrentLeagueImage->SetSprite(
      _leagueControlService->GetCurrentLeagueImageForPopUp());
  nextLeagueClosedPopUpNextLeagueImage->SetSprite(
      _leagueControlService->GetNextLeagueImageForPopUp());
  nextLeagueClosedPopUpPanel->SetActive(true);
  nextLeagueClosedPopUpText->SetText("Beat level " +
                                     std::to_string(_leagueControlService->GetLevelForUpLeague()) +
                                     " to reach next league");
  Slide(*nextLeagueClosedPopUp, Axis::Y, 0, kPanelSlideSeconds, kLinear);
}

void UiController::HideCloseNextLeaguePopUp() {
  Slide(*nextLeagueClosedPopUp, Axis::Y, 2000, kPanelSlideSeconds, kLinear).OnComplete([this] {
    nextLeagueClosedPopUpPanel->SetActive(false);
  });
}

// The image is switched on before the tween, and the fade before it is killed so that it cannot
// switch the image off again halfway.
engine::Tween UiController::FadeIn() {
  Show(*loadEnvironmentImage, true);
  _fade.Kill();
  _fade = engine::ui::DOFade(*loadEnvironmentImage, kFadedAlpha, kFadeSeconds);
  return _fade;
}

engine::Tween UiController::FadeOut() {
  _fade.Kill();
  _fade = ClearFade();
  return _fade;
}

// Makes the clearing half without touching _fade, so that both FadeOut and the sequence in
// FadeOver can use it. The image is switched off once it is fully transparent.
engine::Tween UiController::ClearFade() {
  return engine::ui::DOFade(*loadEnvironmentImage, 0, kFadeSeconds).OnComplete([this] {
    Show(*loadEnvironmentImage, false);
  });
}

// Darkens the screen, makes the change and clears it again, about one second in all: alpha rises
// to 0.3 by 0.5 seconds, the change runs there, and the second half goes back to 0. The whole
// sequence is kept in _fade, so a later fade stops it as one piece.
engine::Tween UiController::FadeOver(std::function<void()> change) {
  Show(*loadEnvironmentImage, true);
  _fade.Kill();
  // The two fades are made here for the sequence alone: FadeIn and FadeOut would each stop the
  // fade before them, the one just placed on the timeline.
  _fade = engine::Tweens::Sequence()
              .Append(engine::ui::DOFade(*loadEnvironmentImage, kFadedAlpha, kFadeSeconds))
              .AppendCallback(std::move(change))
              .Append(ClearFade());
  return _fade;
}

void UiController::InteractableInfinityTireMode(bool state) { infinityBarFill->SetActive(state); }

// Labels the next race by the opponent's torque minus the player's. Against 400, a player with 300
// has a gap of 100 and reads IMPOSSIBLE, while 350 gives 50 and a CHALLENGE. Against 90, a player
// with 390 is at -300, still a CHALLENGE, and 400 gives -310, which is EASY.
void UiController::CalculateRaceChallengeState() {
  const float player = _driftRaceController->GetCurrentPlayerTorque();
  const float ai = _dragRaceController->GetCurrentAiTorque();
  const float gap = ai - player;
  // The three ranges meet, so every gap names a state (50 and -300 are a challenge).
  if (gap > 50) {
    SetRaceChallengeState(RaceDifficulty::Impossible);
  } else if (gap >= -300) {
    SetRaceChallengeState(RaceDifficulty::Challenge);
  } else {
    SetRaceChallengeState(RaceDifficulty::Easy);
  }
  // A separate limit from the label: 141 against 90 is enough for the tutorial's praise, although
  // the label still says CHALLENGE. The step's own flag keeps it from repeating.
  if (player > ai + 50) _tutorialControlService->EnableWindowAfterCompleteUpgrade();
}

// Every named state returns from the switch, so the last text is reached only by a number outside
// the enum.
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
  raceDifficultyText->SetText("Default!");
}

// The effect rests at scale 1.7 and closes in to 1 over two seconds when nitro fires.
void UiController::SetNitroEffect() {
  engine::DOScale(dragNitroEffect->transform(), glm::vec3(1), 2);
}

void UiController::SetNitroEffectToDefault() {
  engine::DOScale(dragNitroEffect->transform(), glm::vec3(1.7f), 0.1f);
}

// Full strength is reached at 200 km/h: 100 gives 0.5, and 250 is held at 1.
void UiController::SetSpeedLineEffect(float speedKmh) {
  dragSpeedLineEffect->material().SetFloat(_slider, std::clamp(speedKmh / 200, 0.0f, 1.0f));
}

void UiController::SetSpeedLineEffectToDefault() {
  dragSpeedLineEffect->material().SetFloat(_slider, 0);
}

// Maps the shift point to an angle: minRpm lies at 113.2 degrees and maxRpm at -77.5. The resting
// marker, 5300 between 900 and 7000, is about 0.72 of the way and lands near -24.4. The two limits
// must differ, since their difference is the divisor, and a shift point outside them is not held
// back.
void UiController::ChangeGreenZone(float idealRpmToShift, float minRpm, float maxRpm) {
  // The marker's art shows the zone's width; only its angle on the dial is set here.
  const float degrees = (idealRpmToShift - minRpm) / (maxRpm - minRpm) * -190.7f + 113.2f;
  TurnAboutScreenAxis(greenZoneImage->transform(), degrees);
}

// The mark is kept on its track: a negative share stays at the left end, 0.5 is halfway, and
// anything above 1 stops at the right end. The bar itself is given the share as it came.
void UiController::SetProgressToPlayerDragBar(float value) {
  dragBarPlayer->SetFillAmount(value);
  const float x =
      value < 0 ? kDragBarMarkLeft : std::min(value, 1.0f) * kDragBarMarkTrack + kDragBarMarkLeft;
  dragBarPlayerMark->rectTransform()->SetLocalPosition({x, kDragBarMarkHeight, 0});
}

// The opponent has a bar but no mark to move.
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

void UiController::StartUpdateDragCarStats() { _carStatsUI->StartUpdateStatsRoutine(); }

void UiController::StopUpdateDragCarStats() { _carStatsUI->StopUpdateStatsRoutine(); }

// The sign of the difference alone picks the screen, and a dead heat of exactly 0 counts as a win.
void UiController::ShowEndRaceScreen(float playerTime, float aiTime, float difference) {
  endRaceScreen->gameObject().SetActive(true);
  if (difference >= 0) {
    endRaceScreen->ShowWinScreen(playerTime, aiTime, difference);
  } else {
    endRaceScreen->ShowLoseScreen(playerTime, aiTime, difference);
  }
}

// The first tap of the session. The difficulty label is worked out before the controls slide in,
// so it is right when they arrive.
void UiController::TapToStart() {
  _driftRaceController->InputSubscription();
  tapToStart->gameObject().SetActive(false);
  CalculateRaceChallengeState();
  EnableUiAnimation();
}

void UiController::UpdateBarAmountValue(float value) { barFill->SetFillAmount(value); }

// Blends from white to red by taking away green and blue together: 0 is white, 0.25 gives 0.75 for
// both, and 1 or more is pure red.
void UiController::UpdateBarColor(float value) {
  const float t = engine::Mathf::Clamp01(value);
  barFill->SetColor({1, 1 - t, 1 - t, 1});
}

// The speed is converted to the player's chosen unit only here, for display.
void UiController::SetSpeedTextToDriftLimitBar(float value) {
  driftLimitBarText->SetText(
      engine::NumberFormat::ZeroPadded(_speedUnitService->speedMultiply() * value, 2));
}

// Ties the names in the content to the members. The methods above use these pointers without
// testing them, so each has to be linked before Construct runs.
void UiController::DescribeFields(engine::Fields<UiController>& fields) {
  fields.Link("driftLimitBarText", &UiController::driftLimitBarText);
  fields.Link("countdownText", &UiController::countdownText);
  fields.Link("nextLeagueClosedPopUpText", &UiController::nextLeagueClosedPopUpText);
  fields.Link("raceDifficultyText", &UiController::raceDifficultyText);
  fields.Link("greenZoneImage", &UiController::greenZoneImage);
  fields.Link("loadEnvironmentImage", &UiController::loadEnvironmentImage);
  fields.Link("nextLeagueClosedPopUpCurrentLeagueImage",
              &UiController::nextLeagueClosedPopUpCurrentLeagueImage);
  fields.Link("nextLeagueClosedPopUpNextLeagueImage",
              &UiController::nextLeagueClosedPopUpNextLeagueImage);
  fields.Link("dragSpeedLineEffect", &UiController::dragSpeedLineEffect);
  fields.Link("dragNitroEffect", &UiController::dragNitroEffect);
  fields.Link("settingButton", &UiController::settingButton);
  fields.Link("closeTuningPanelButton", &UiController::closeTuningPanelButton);
  fields.Link("closeSettingButton", &UiController::closeSettingButton);
  fields.Link("tapToStart", &UiController::tapToStart);
  fields.Link("dragButton", &UiController::dragButton);
  fields.Link("maxSpeedButton", &UiController::maxSpeedButton);
  fields.Link("maxTireButton", &UiController::maxTireButton);
  fields.Link("x2IncomeButton", &UiController::x2IncomeButton);
  fields.Link("upgradeTireButton", &UiController::upgradeTireButton);
  fields.Link("upgradePowerButton", &UiController::upgradePowerButton);
  fields.Link("upgradeIncomeButton", &UiController::upgradeIncomeButton);
  fields.Link("tuningOpenPanelButton", &UiController::tuningOpenPanelButton);
  fields.Link("closeNextLeagueClosedPopUpButton", &UiController::closeNextLeagueClosedPopUpButton);
  // The league buttons are linked as rects because this class only slides them; it binds no click
  // to them.
  fields.Link("nextLeagueButton", &UiController::nextLeagueButton);
  fields.Link("previousLeagueButton", &UiController::previousLeagueButton);
  fields.Link("moneyPanel", &UiController::moneyPanel);
  fields.Link("nextLeagueClosedPopUpPanel", &UiController::nextLeagueClosedPopUpPanel);
  fields.Link("nextLeagueClosedPopUp", &UiController::nextLeagueClosedPopUp);
  fields.Link("tuningBarPanel", &UiController::tuningBarPanel);
  fields.Link("tuningPanel", &UiController::tuningPanel);
  fields.Link("leagueButtons", &UiController::leagueButtons);
  fields.Link("driftPanel", &UiController::driftPanel);
  fields.Link("dragPanel", &UiController::dragPanel);
  fields.Link("settingBackGround", &UiController::settingBackGround);
  fields.Link("upgradesPanel", &UiController::upgradesPanel);
  fields.Link("sideRewardsPanel", &UiController::sideRewardsPanel);
  fields.Link("dragBarsPanel", &UiController::dragBarsPanel);
  // Linked as rects, like the next three, since they are handed straight to Slide.
  fields.Link("settingPanel", &UiController::settingPanel);
  fields.Link("levelPanels", &UiController::levelPanels);
  fields.Link("driftLimitBar", &UiController::driftLimitBar);
  fields.Link("tuningBar", &UiController::tuningBar);
  fields.Link("tuningBarContentClamper", &UiController::tuningBarContentClamper);
  fields.Link("infinityBarFill", &UiController::infinityBarFill);
  fields.Link("barFill", &UiController::barFill);
  fields.Link("dragBarPlayer", &UiController::dragBarPlayer);
  fields.Link("dragBarPlayerMark", &UiController::dragBarPlayerMark);
  fields.Link("dragBarOpponent", &UiController::dragBarOpponent);
  fields.Link("endRaceScreen", &UiController::endRaceScreen);
}

}  // namespace tl
