// The tutorial: a presenter who guides a new player from the first race to the first league
// change. Each step is an operation that another part of the game calls at its moment; a step
// runs at most once per player, guarded by its own saved flag, and the flags are its whole state.
// Windows show the presenter (in one of four moods) saying one line; the four hint panels of the
// first races freeze play while they ask for a tap; a hand pulses over the button to press. A tap
// on the full-screen overlay (this component's object) closes what is open and may open the next
// window of a chain; the overlay stands for the play area, so the space bar or a pad's A taps it
// too, and back (Escape, a pad's B) does what that tap does. A window ignores taps for its first
// half second, so taps a player was still making for the race do not close it unread. The tutorial
// also scripts the first races through the first opponent's torque (400 before the first race, so
// it is lost; 90 after the first loss); neither write is saved.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "engine/GameTimer.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/ui/PointerHandlers.h"
#include "shared/SnapshotSource.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace tl {

class AiDragMovement;
class CarInfo;
class DragCarMovement;
class LeagueControlService;
class UiController;

class TutorialControlService : public engine::Behaviour<TutorialControlService>,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPlayAreaSurface,
                               public SnapshotSource {
 public:
  // Indexes into allGirlsSprites.
  enum class GirlsStates : int { Default = 0, Happy = 1, Sad = 2, Sarcastic = 3 };

  engine::GameObject* dialogWindow = nullptr;
  engine::ui::Text* text = nullptr;
  engine::ui::Image* girlImage = nullptr;
  engine::ui::Image* handImage = nullptr;
  // The full-screen overlay; enabled while a window or a blocking panel is shown.
  engine::ui::Image* selfImage = nullptr;
  std::vector<std::string> allGirlsSprites;
  // The first league's first opponent, the very data the first races are raced with.
  CarInfo* firstEnemy = nullptr;
  engine::GameObject* firstDragTutorial = nullptr;
  engine::GameObject* secondDragTutorial = nullptr;
  engine::GameObject* thirdDragTutorial = nullptr;
  engine::GameObject* fourthDragTutorial = nullptr;

  static void DescribeFields(engine::Fields<TutorialControlService>& fields);
  void Construct(UiController& uiController, DragCarMovement& dragCarMovement,
                 AiDragMovement& aiDragMovement, LeagueControlService& leagueControlService);

  // The two flags the home screen is gated on.
  bool isTutorial() const;
  bool isTutorialHandAfterFirstStartGame() const;

  // Each time the race button has slid in on the home screen.
  void EnableHandAfterFirstStartGame();
  // The first thing the race button does.
  void EnableWindowBeforeFirstStart();
  // Every frame of the pre-start revving.
  void EnableWindowAfterFirstStart();
  // When the pre-start revving stops.
  void DisableWindowAfterFirstStart();
  // When the shift hint fires in one of the first five gears, before the row below.
  void EnableWindowBeforeGearChange();
  // When the shift hint fires.
  void EnableWindowBeforeFirstGearChange();
  // When a lost race is paid out.
  void EnableWindowAfterFirstLose();
  // When the first drift earnings after the first loss are paid.
  void EnableWindowAfterEarnFirstMoney();
  void EnableWindowAfterFixCar();
  // When the player's torque is well above the coming opponent's.
  void EnableWindowAfterCompleteUpgrade();
  // On a win, after the level counter has advanced.
  void EnableWindowAfterWin();
  void EnableWindowAfterWinAboutNextRace();
  // When the base colour, bumpers or hood is put on the drift car.
  void EnableWindowAfterBuyFirstTuning();
  // After moving up to the next league.
  void EnableWindowAfterChangeLeague1();
  void EnableWindowAfterChangeLeague2();
  void EnableWindowAfterChangeLeague3();

  // Points the pulsing hand at a button (stopping any hand already pulsing).
  void EnableHand(engine::ui::RectTransform& target);
  void DisableHand();
  // Closes every window and panel the overlay covers, unfreezes play, and runs the chains.
  void HidePanel();

  void SetGirlState(GirlsStates state);
  void SetText(const std::vector<std::string>& texts);
  void ShowPanel();

  static constexpr float kWindowReadSeconds = 0.5f;

  void OnPointerDown(const engine::ui::PointerEventData& eventData) override;
  // tutorial.window: the step whose window or panel is open ("" when none); tutorial.frozen.
  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void Awake() override;
  // Watches the wallet for the first money earned after the first loss.
  void Update() override;

 private:
  // Reads a saved flag: true only when it is exactly 1.
  static bool IsSet(const char* key);
  static void Set(const char* key);

  engine::Routine EnableHandAfterWindowAboutTuning();
  engine::Routine MoveAndScaleAnimation(engine::ui::RectTransform& targetRectTransform);
  // Where a window opens: at the foot of the screen as authored, or at its top, clear of the
  // end screen's roulette and buttons.
  enum class Place { Foot, Top };
  // Opens a presenter window for the step named `step`.
  void ShowWindow(const char* step, GirlsStates mood, const char* line, Place place = Place::Foot);
  void ShowHint(engine::GameObject& panel, const char* step);
  void Freeze();
  // The tap on the overlay, or back: closes what is open unless a window has only just opened.
  // False when the overlay is not up.
  bool TapOverlay();
  // Stops the hand's pulse and puts it back to its authored size.
  void StopHand();

  engine::Disposable _dragHints;  // the player's car says when a hint is due
  engine::Disposable _leagueOpened;
  UiController* _uiController = nullptr;
  DragCarMovement* _dragCarMovement = nullptr;
  AiDragMovement* _aiDragMovement = nullptr;
  LeagueControlService* _leagueControlService = nullptr;
  engine::RoutineHandle _handRoutine;
  engine::Tween _handPulse;
  engine::GameTimer _windowTimer;
  // The window's authored anchors and pivot, at the foot of the screen.
  glm::vec2 _footAnchorMin{0};
  glm::vec2 _footAnchorMax{0};
  glm::vec2 _footPivot{0};
  engine::Disposable _back;
  glm::vec3 _handScale{1};
  glm::vec3 _offset{0, -100, 0};
  // The step each open window or panel belongs to, for snapshots.
  std::string _dialogStep;
  std::string _hintStep;
  bool _frozen = false;
  // Empty until the first frame with a wallet.
  std::optional<float> _lastSeenMoney;
};

}  // namespace tl
