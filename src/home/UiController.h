// The home screen's layout and the one place that switches between drift mode and a drag race.
// It slides the home screen's three groups in and out (top: settings button and level strip;
// side: money panel, race button, tuning button and the boost buttons; bottom: league buttons,
// upgrade buttons and the drift limit bar), opens and closes the settings and tuning panels and
// the locked-league popup, and darkens the screen while a drift arena loads. Before the first
// win only part of the home screen slides in (the tutorial's flags decide which).
//
// The drag button leaves drift mode and starts a race; the end-of-race screen comes back through
// StartDriftButton. The controller also owns the drag HUD's countdown, progress bars, shift-zone
// marker, speed lines and nitro overlay and the drift limit bar, which follow what the drive
// models and the race flow publish every frame, and labels the coming race as easy, challenging
// or impossible.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "engine/Ease.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace tl {

class AiDragMovement;
class CameraFollow;
class CameraStateChanger;
class CarStatsUI;
class ContentClamper;
class DragCarMovement;
class DragRaceController;
class DriftCarController;
class DriftRaceController;
class EngineLimiter;
class EndRaceScreen;
class LeagueControlService;
class LoadingScreenService;
class Money;
class PowerUpgrade;
class SdkEventHandler;
class SpeedUnitService;
class TireReward;
class TutorialControlService;

class UiController : public engine::Behaviour<UiController> {
 public:
  static void DescribeFields(engine::Fields<UiController>& fields);
  enum class RaceDifficulty { Easy = 0, Challenge = 1, Impossible = 2 };

  // The player's marker slides along a 680-unit track of the progress bar, at this height.
  static constexpr float kDragBarMarkLeft = -340;
  static constexpr float kDragBarMarkTrack = 680;
  static constexpr float kDragBarMarkHeight = 48;

  engine::ui::Text* driftLimitBarText = nullptr;
  engine::ui::Text* countdownText = nullptr;
  engine::ui::Text* nextLeagueClosedPopUpText = nullptr;
  engine::ui::Text* raceDifficultyText = nullptr;
  engine::ui::Image* greenZoneImage = nullptr;
  engine::ui::Image* loadEnvironmentImage = nullptr;
  engine::ui::Image* nextLeagueClosedPopUpCurrentLeagueImage = nullptr;
  engine::ui::Image* nextLeagueClosedPopUpNextLeagueImage = nullptr;
  engine::ui::Image* dragSpeedLineEffect = nullptr;
  engine::ui::Image* dragNitroEffect = nullptr;
  engine::ui::Button* settingButton = nullptr;
  engine::ui::Button* closeTuningPanelButton = nullptr;
  engine::ui::Button* closeSettingButton = nullptr;
  engine::ui::Button* tapToStart = nullptr;
  engine::ui::Button* dragButton = nullptr;
  engine::ui::Button* maxSpeedButton = nullptr;
  engine::ui::Button* maxTireButton = nullptr;
  engine::ui::Button* x2IncomeButton = nullptr;
  engine::ui::Button* upgradeTireButton = nullptr;
  engine::ui::Button* upgradePowerButton = nullptr;
  engine::ui::Button* upgradeIncomeButton = nullptr;
  engine::ui::Button* tuningOpenPanelButton = nullptr;
  // The popup's own close button.
  engine::ui::Button* closeNextLeagueClosedPopUpButton = nullptr;
  engine::ui::RectTransform* nextLeagueButton = nullptr;
  engine::ui::RectTransform* previousLeagueButton = nullptr;
  Money* moneyPanel = nullptr;
  engine::GameObject* nextLeagueClosedPopUpPanel = nullptr;
  engine::ui::RectTransform* nextLeagueClosedPopUp = nullptr;
  engine::GameObject* tuningBarPanel = nullptr;
  engine::GameObject* tuningPanel = nullptr;
  engine::GameObject* leagueButtons = nullptr;
  engine::GameObject* driftPanel = nullptr;
  engine::GameObject* dragPanel = nullptr;
  engine::GameObject* settingBackGround = nullptr;
  engine::GameObject* upgradesPanel = nullptr;
  engine::GameObject* sideRewardsPanel = nullptr;
  engine::GameObject* dragBarsPanel = nullptr;
  engine::ui::RectTransform* settingPanel = nullptr;
  engine::ui::RectTransform* levelPanels = nullptr;
  engine::ui::RectTransform* driftLimitBar = nullptr;
  engine::ui::RectTransform* tuningBar = nullptr;
  ContentClamper* tuningBarContentClamper = nullptr;
  engine::GameObject* infinityBarFill = nullptr;
  engine::ui::Image* barFill = nullptr;
  engine::ui::Image* dragBarPlayer = nullptr;
  engine::ui::Image* dragBarPlayerMark = nullptr;
  engine::ui::Image* dragBarOpponent = nullptr;
  EndRaceScreen* endRaceScreen = nullptr;

  UiController();

  void Construct(LoadingScreenService& loadingScreenService, DragRaceController& dragRaceController,
                 DriftRaceController& driftRaceController, CameraStateChanger& cameraStateChanger,
                 CameraFollow& cameraFollow, CarStatsUI& carStatsUI,
                 SpeedUnitService& speedUnitService, EndRaceScreen& endRaceScreen,
                 LeagueControlService& leagueControlService,
                 TutorialControlService& tutorialControlService, SdkEventHandler& sdkEventHandler,
                 DragCarMovement& dragCarMovement, AiDragMovement& aiDragMovement,
                 DriftCarController& driftCarController, EngineLimiter& engineLimiter,
                 PowerUpgrade& powerUpgrade, TireReward& tireReward);
  // The drag HUD follows both cars' runs (Construct connects it; a scene of the cars alone may).
  void ListenToDragCars(DragCarMovement& player, AiDragMovement& opponent);

  // Mode switches.
  void StartDragButton();
  void StartDriftButton(bool withLoadingScreen);

  // The home screen's groups. A group slides to its place over about a second and slides out in
  // a tenth; a slide started on an element stops the one still running on it, on the same axis.
  void ShowTopUi();
  void ShowSideUi();
  void ShowBottomUi();
  void HideTopUi();
  void HideSideUi();
  void HideBottomUi();
  void ShowAllUi();
  void HideAllUi();
  // The home screen's first appearance, after tap to start.
  void EnableUiAnimation();

  // Panels: the settings panel replaces the home screen's groups; the tuning bar takes the
  // upgrade buttons' place.
  void OpenSettingPanel();
  void CloseSettingPanel();
  void OpenTuningPanel();
  void CloseTuningPanel();
  // "Beat level N to reach next league", with the pictures of this league and the next.
  void ShowCloseNextLeaguePopUp();
  void HideCloseNextLeaguePopUp();
  // The overlay that darkens the screen while a drift arena loads: in to 0.3 alpha, out to 0 and
  // hidden, each over half a second. The returned tween is the one running.
  engine::Tween FadeIn();
  engine::Tween FadeOut();
  // Darkens the screen, runs `change` under the dark overlay, then clears it: FadeIn and FadeOut
  // on one timeline, stopping whichever fade was running.
  engine::Tween FadeOver(std::function<void()> change);
  // The limit bar's unlimited look, while the tire boost runs.
  void InteractableInfinityTireMode(bool state);

  // The difficulty label for the coming race, from the gap between the opponent's torque and
  // the player's.
  void CalculateRaceChallengeState();
  void SetRaceChallengeState(RaceDifficulty state);

  // Drag HUD.
  void SetNitroEffect();
  void SetNitroEffectToDefault();
  // speedKmh: the shown speed; the speed lines are at full strength from 200 km/h.
  void SetSpeedLineEffect(float speedKmh);
  void SetSpeedLineEffectToDefault();
  // Turns the green-zone marker to where idealRpmToShift sits on the rev counter.
  void ChangeGreenZone(float idealRpmToShift, float minRpm, float maxRpm);
  // value: the share of the start-to-finish distance covered (may leave 0..1).
  void SetProgressToPlayerDragBar(float value);
  void SetProgressToOpponentDragBar(float value);
  void SetDragBarsToDefault();
  void InteractableDragBars(bool state);
  void SetTextToDragCountDown(const std::string& value);
  void StartUpdateDragCarStats();
  void StopUpdateDragCarStats();
  // Opens the end-of-race screen: the win view when difference (opponent - player) >= 0.
  void ShowEndRaceScreen(float playerTime, float aiTime, float difference);

  // Drift limit bar: the bar's fill, its colour (white when empty to pure red when full) and
  // the drift speed written on it (km/h, shown in the player's unit).
  void UpdateBarAmountValue(float value);
  void UpdateBarColor(float value);
  void SetSpeedTextToDriftLimitBar(float value);
  // The tap-to-start button: the drift car starts listening to the finger.
  void TapToStart();

  // Where the tutorial's hand points.
  engine::ui::RectTransform* GetRectTransformOfTuningButton() const {
    return _tuningOpenPanelButtonRectTransform;
  }
  engine::ui::RectTransform* GetRectTransformOfStartDragButton() const {
    return _dragButtonRectTransform;
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class Axis { X, Y };

  // The back action (Escape, a pad's B): closes the open panel, or the popup above it; false
  // when nothing of the home screen is open.
  bool CloseOpenPanel();
  bool HideOpenPopUp();
  // During a drag race, before its end screen: back does nothing, so a stray press of a phone's
  // back key never quits the game halfway down the strip.
  bool HoldRace() const;

  // The overlay's fade to clear, hiding it at the end.
  engine::Tween ClearFade();

  // Moves the element's anchored position along one axis, stopping its running slide on that
  // axis first.
  engine::Tween Slide(engine::ui::RectTransform& rect, Axis axis, float to, float seconds,
                      engine::Ease ease = engine::kDefaultEase);

  engine::ui::RectTransform* _tuningOpenPanelButtonRectTransform = nullptr;
  engine::ui::RectTransform* _upgradeIncomeButtonRectTransform = nullptr;
  engine::ui::RectTransform* _upgradePowerButtonRectTransform = nullptr;
  engine::ui::RectTransform* _upgradeTireButtonRectTransform = nullptr;
  engine::ui::RectTransform* _maxSpeedButtonRectTransform = nullptr;
  engine::ui::RectTransform* _x2IncomeButtonRectTransform = nullptr;
  engine::ui::RectTransform* _maxTireButtonRectTransform = nullptr;
  engine::ui::RectTransform* _settingButtonRectTransform = nullptr;
  engine::ui::RectTransform* _moneyPanelRectTransform = nullptr;
  engine::ui::RectTransform* _dragButtonRectTransform = nullptr;

  TutorialControlService* _tutorialControlService = nullptr;
  LeagueControlService* _leagueControlService = nullptr;
  LoadingScreenService* _loadingScreenService = nullptr;
  DriftRaceController* _driftRaceController = nullptr;
  CameraStateChanger* _cameraStateChanger = nullptr;
  DragRaceController* _dragRaceController = nullptr;
  SpeedUnitService* _speedUnitService = nullptr;
  SdkEventHandler* _sdkEventHandler = nullptr;
  EndRaceScreen* _endRaceScreen = nullptr;
  CameraFollow* _cameraFollow = nullptr;
  CarStatsUI* _carStatsUI = nullptr;

  int _slider;
  std::map<std::pair<const engine::ui::RectTransform*, Axis>, engine::Tween> _slides;
  engine::Tween _fade;
  // From the tuning panel's open press to its close press, slides included.
  bool _isTuningPanelOpen = false;
  engine::Disposable _panelBack;
  engine::Disposable _popUpBack;
  engine::Disposable _raceBack;
  // A league change has begun and its car is still to come.
  bool _relabelOnCarLoad = false;
  engine::CompositeDisposable _modeEvents;  // what the modes publish for the HUD
};

}  // namespace tl
