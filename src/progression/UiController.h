// The home screen's layout and the one place that switches between drift mode and a drag race.
// The drag button leaves drift mode and starts a race; the end-of-race screen comes back through
// StartDriftButton. The controller also owns the drag HUD's countdown, progress bars, shift-zone
// marker, speed lines and nitro overlay, which the drive models and the race flow write every
// frame, and labels the coming race as easy, challenging or impossible.
#pragma once

#include <string>

#include "engine/Component.h"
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

class CameraFollow;
class CameraStateChanger;
class CarStatsUI;
class DragRaceController;
class DriftRaceController;
class EndRaceScreen;
class LeagueControlService;
class LoadingScreenService;
class Money;
class SdkEventHandler;
class SpeedUnitService;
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
  engine::ui::Text* raceDifficultyText = nullptr;
  engine::ui::Image* greenZoneImage = nullptr;
  engine::ui::Image* dragSpeedLineEffect = nullptr;
  engine::ui::Image* dragNitroEffect = nullptr;
  engine::ui::Button* tapToStart = nullptr;
  engine::ui::Button* dragButton = nullptr;
  Money* moneyPanel = nullptr;
  engine::GameObject* driftPanel = nullptr;
  engine::GameObject* dragPanel = nullptr;
  engine::GameObject* dragBarsPanel = nullptr;
  engine::ui::RectTransform* levelPanels = nullptr;
  engine::ui::RectTransform* driftLimitBar = nullptr;
  engine::ui::Image* barFill = nullptr;
  engine::ui::Image* dragBarPlayer = nullptr;
  engine::ui::Image* dragBarPlayerMark = nullptr;
  engine::ui::Image* dragBarOpponent = nullptr;
  EndRaceScreen* endRaceScreen = nullptr;

  UiController();
  UiController(const UiController&) = default;

  void Construct(LoadingScreenService& loadingScreenService, DragRaceController& dragRaceController,
                 DriftRaceController& driftRaceController, CameraStateChanger& cameraStateChanger,
                 CameraFollow& cameraFollow, CarStatsUI& carStatsUI,
                 SpeedUnitService& speedUnitService, EndRaceScreen& endRaceScreen,
                 LeagueControlService& leagueControlService,
                 TutorialControlService& tutorialControlService, SdkEventHandler& sdkEventHandler);

  // Mode switches.
  void StartDragButton();
  void StartDriftButton(bool withLoadingScreen);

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
  // What the countdown shows now ("" between races and once the cars are off).
  const std::string& countdownShown() const;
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

  // The home screen's groups are not built yet: showing them all shows nothing, and the tuning
  // button's place is the race button's.
  void ShowAllUi() {}
  engine::ui::RectTransform* GetRectTransformOfTuningButton() const {
    return _dragButtonRectTransform;
  }
  engine::ui::RectTransform* GetRectTransformOfStartDragButton() const {
    return _dragButtonRectTransform;
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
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
};

}  // namespace tl
