/*
 * Walks a new player through the first races with presenter windows, hint panels and a pulsing
 * hand. Construct subscribes to the player's car and the league service and has to run before
 * Awake, which reads the league data and the authored layout. Steps are then started by those
 * events, by other screens and by the wallet check in Update; they test a saved flag and open a
 * window through ShowWindow or a panel through ShowHint. Taps and back meet in TapOverlay, which
 * calls HidePanel to close what is open, resume play and start the next window of a chain.
 */
#include "home/TutorialControlService.h"

#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "car/CarStats.h"
#include "drag/AiDragMovement.h"
#include "drag/DragCarMovement.h"
#include "economy/League.h"
#include "economy/LeagueControlService.h"
#include "economy/Money.h"
#include "engine/BackAction.h"
#include "engine/ContentNode.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TweenShortcuts.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/TutorialFlags.h"
#include "home/TutorialStrings.h"
#include "home/UiController.h"

namespace tl {

namespace {

using Flag = TutorialFlags;

// The scripted first races: too strong to beat, then weak enough to beat after an upgrade.
constexpr int kFirstRaceEnemyTorque = 400;
constexpr int kAfterFirstLoseEnemyTorque = 90;

// The pulse multiplies the hand's scale by this and then divides by it, so a scale of 1 grows to
// 1.1 and returns to 1.
constexpr float kHandPulseScale = 1.1f;
constexpr float kHandPulseSeconds = 1;
constexpr float kHandAfterWindowAboutTuningDelaySeconds = 1.5f;

}  // namespace

// Keeps plain pointers to the four services, so they must outlive this object.
void TutorialControlService::Construct(UiController& uiController, DragCarMovement& dragCarMovement,
                                       AiDragMovement& aiDragMovement,
                                       LeagueControlService& leagueControlService) {
  _uiController = &uiController;
  _dragCarMovement = &dragCarMovement;
  _aiDragMovement = &aiDragMovement;
  _leagueControlService = &leagueControlService;
  _leagueOpened =
      leagueControlService.NextLeagueOpened().Connect([this] { EnableWindowAfterChangeLeague1(); });
  _dragHints = dragCarMovement.HintPointReached().Connect([this](DragHint hint) {
    switch (hint) {
      case DragHint::RevvingBeforeStart:
        EnableWindowAfterFirstStart();
        break;
      case DragHint::StartGiven:
        DisableWindowAfterFirstStart();
        break;
      case DragHint::ShiftDueInEarlyGear:
        // The later-gear check has to come first. On the very first shift it finds
        // BeforeFirstGearChange unset and returns, then the second call shows its panel and sets
        // that flag. In the other order both panels would open on the same shift.
        EnableWindowBeforeGearChange();
        EnableWindowBeforeFirstGearChange();
        break;
      case DragHint::ShiftDue:
        EnableWindowBeforeFirstGearChange();
        break;
    }
  });
}

void TutorialControlService::Awake() {
  // The overlay takes taps only while a window or a blocking panel is shown.
  selfImage->SetEnabled(false);
  // Read before a pulse can change it; StopHand puts the hand back to this size.
  _handScale = handImage->transform().localScale();
  const engine::ui::RectTransform& window =
      *dialogWindow->GetComponent<engine::ui::RectTransform>();
  // ShowWindow hangs the same window from the top for some steps, so the foot layout is kept here
  // to return to.
  _footAnchorMin = window.anchorMin();
  _footAnchorMax = window.anchorMax();
  _footPivot = window.pivot();
  // The opponent the first races are run against is the first league's first opponent itself,
  // so the scripted torque reaches the car that races.
  const League& firstLeague = _leagueControlService->allLeagues.front();
  // Both lists need at least one entry, since front() on an empty list is undefined.
  firstEnemy = firstLeague.enemyCarModels.front()->carInfo;
  // TapOverlay returns false while the overlay is off, so back is reported as unused here.
  _back = world().backAction().Add([this] { return TapOverlay(); },
                                   engine::BackAction::kOverlayPriority);
}

// Compares the wallet with the previous frame to notice a rise. If the balance goes from 100 to
// 150 while the first-loss window is open, only the remembered value moves to 150; a later step to
// 152 with the window closed opens the praise.
void TutorialControlService::Update() {
  // The first-loss payout arrives while the first-loss window is open; the praise waits for the
  // next money, usually the first drift coin after it.
  // The count starts from the balance the wallet loaded: money saved in an earlier session is
  // not newly earned.
  if (!Money::Instance) return;
  const float money = Money::Instance->realAmount();
  if (_lastSeenMoney && money > *_lastSeenMoney && IsSet(Flag::FirstLose) &&
      !dialogWindow->activeSelf()) {
    EnableWindowAfterEarnFirstMoney();
  }
  // Stored on every frame with a wallet, also when nothing is shown. Spending lowers it too, so
  // the next coin counts as a rise even if the balance was once higher.
  _lastSeenMoney = money;
}

bool TutorialControlService::IsSet(const char* key) {
  return engine::PlayerPrefs::GetInt(key, 0) == 1;
}

void TutorialControlService::Set(const char* key) { engine::PlayerPrefs::SetInt(key, 1); }

// True once the first win has been recorded, not while the tutorial is running:
// EnableWindowAfterWin is what sets this flag.
bool TutorialControlService::isTutorial() const { return IsSet(Flag::IsTutorial); }

bool TutorialControlService::isTutorialHandAfterFirstStartGame() const {
  return IsSet(Flag::HandAfterFirstStartGame);
}

// Runs when the race button's slide ends and does its work once. The torque is raised here, before
// the button can be pressed at the hand's prompting, and the flag also lets UiController bring in
// the power button and drift bar at the next showing.
void TutorialControlService::EnableHandAfterFirstStartGame() {
  if (IsSet(Flag::HandAfterFirstStartGame)) return;
  firstEnemy->carStats->maxTorque = kFirstRaceEnemyTorque;
  Set(Flag::HandAfterFirstStartGame);
  EnableHand(*_uiController->GetRectTransformOfStartDragButton());
}

// Opens without Freeze, unlike the two gear-change panels.
void TutorialControlService::EnableWindowBeforeFirstStart() {
  if (IsSet(Flag::BeforeFirstStart)) return;
  Set(Flag::BeforeFirstStart);
  selfImage->SetEnabled(true);
  // The race goes on underneath; the tap that closes the panel is the one that starts it.
  ShowHint(*firstDragTutorial, "EnableWindowBeforeFirstStart");
}

// Called again and again while the player revs; the flag turns every call after the first into a
// quick return.
void TutorialControlService::EnableWindowAfterFirstStart() {
  if (IsSet(Flag::AfterFirstStart)) return;
  Set(Flag::AfterFirstStart);
  // No overlay: the player revs while the hint is up.
  thirdDragTutorial->SetActive(true);
}

// Tests for the flag being set, the reverse of the other steps: there is nothing to hide until the
// hint has been shown. In later races it only hides a panel that is already hidden.
void TutorialControlService::DisableWindowAfterFirstStart() {
  if (!IsSet(Flag::AfterFirstStart)) return;
  thirdDragTutorial->SetActive(false);
}

// Needs the first gear-change hint to have been seen. It does not set its own flag, so it returns
// at each early-gear shift until the first loss or the first win sets BeforeGearChange.
void TutorialControlService::EnableWindowBeforeGearChange() {
  if (IsSet(Flag::BeforeGearChange) || !IsSet(Flag::BeforeFirstGearChange)) return;
  selfImage->SetEnabled(true);
  ShowHint(*fourthDragTutorial, "EnableWindowBeforeGearChange");
  Freeze();
}

// The flag is set before the panel opens, and from then on EnableWindowBeforeGearChange is allowed
// to run.
void TutorialControlService::EnableWindowBeforeFirstGearChange() {
  if (IsSet(Flag::BeforeFirstGearChange)) return;
  Set(Flag::BeforeFirstGearChange);
  selfImage->SetEnabled(true);
  ShowHint(*secondDragTutorial, "EnableWindowBeforeFirstGearChange");
  Freeze();
}

// Ends the later-gear hint, weakens the opponent for the rematch and brings the home screen back
// under the window. Setting FirstLose is also what makes Update start looking for new money.
void TutorialControlService::EnableWindowAfterFirstLose() {
  if (IsSet(Flag::FirstLose)) return;
  Set(Flag::BeforeGearChange);
  firstEnemy->carStats->maxTorque = kAfterFirstLoseEnemyTorque;
  DisableHand();
  Set(Flag::FirstLose);
  ShowWindow("EnableWindowAfterFirstLose", GirlsStates::Sad, TutorialStrings::FirstLose);
  _uiController->ShowAllUi();
}

void TutorialControlService::EnableWindowAfterEarnFirstMoney() {
  if (IsSet(Flag::EarnFirstMoney)) return;
  Set(Flag::EarnFirstMoney);
  ShowWindow("EnableWindowAfterEarnFirstMoney", GirlsStates::Sarcastic,
             TutorialStrings::EarnFirstMoney);
}

// Reached from HidePanel, so it follows the tap that closes the money window.
void TutorialControlService::EnableWindowAfterFixCar() {
  if (IsSet(Flag::FixCar)) return;
  Set(Flag::FixCar);
  ShowWindow("EnableWindowAfterFixCar", GirlsStates::Happy, TutorialStrings::FixCar);
}

void TutorialControlService::EnableWindowAfterCompleteUpgrade() {
  if (IsSet(Flag::CompleteUpgrade)) return;
  Set(Flag::CompleteUpgrade);
  ShowWindow("EnableWindowAfterCompleteUpgrade", GirlsStates::Default,
             TutorialStrings::CompleteUpgrade);
}

// Besides its own flag it marks the loss, money, repair and upgrade steps as done, so a player who
// wins at the first try does not meet them afterwards. IsTutorial is set here as well, which opens
// settings, tuning and the league buttons in UiController.
void TutorialControlService::EnableWindowAfterWin() {
  if (IsSet(Flag::AfterWin)) return;
  DisableHand();
  for (const char* key : {Flag::AfterWin, Flag::IsTutorial, Flag::FirstLose, Flag::EarnFirstMoney,
                          Flag::FixCar, Flag::CompleteUpgrade}) {
    Set(key);
  }
  // A player who wins before ever losing would otherwise meet the later-gear hint at every early
  // shift of every race, for good.
  Set(Flag::BeforeGearChange);
  // Over the end screen: at the top, where the win's ribbon and times are, not its buttons.
  ShowWindow("EnableWindowAfterWin", GirlsStates::Happy, TutorialStrings::AfterWin, Place::Top);
}

// Second window of the win chain, opened by HidePanel when the first is tapped away; the home
// screen slides in beneath it.
void TutorialControlService::EnableWindowAfterWinAboutNextRace() {
  if (IsSet(Flag::AfterWinAboutNextRace)) return;
  Set(Flag::AfterWinAboutNextRace);
  ShowWindow("EnableWindowAfterWinAboutNextRace", GirlsStates::Sad,
             TutorialStrings::AfterWinAboutNextRace, Place::Top);
  _uiController->ShowAllUi();
}

void TutorialControlService::EnableWindowAfterBuyFirstTuning() {
  if (IsSet(Flag::AfterBuyFirstTuning)) return;
  Set(Flag::AfterBuyFirstTuning);
  ShowWindow("EnableWindowAfterBuyFirstTuning", GirlsStates::Happy,
             TutorialStrings::AfterFirstTuningBuy);
}

// First of three windows. The tap that closes it opens the second, and the tap on the second opens
// the third, both from HidePanel.
void TutorialControlService::EnableWindowAfterChangeLeague1() {
  if (IsSet(Flag::AfterChangeLeague1)) return;
  Set(Flag::AfterChangeLeague1);
  ShowWindow("EnableWindowAfterChangeLeague1", GirlsStates::Sarcastic,
             TutorialStrings::AfterChangeLeague1);
}

void TutorialControlService::EnableWindowAfterChangeLeague2() {
  if (IsSet(Flag::AfterChangeLeague2)) return;
  Set(Flag::AfterChangeLeague2);
  ShowWindow("EnableWindowAfterChangeLeague2", GirlsStates::Default,
             TutorialStrings::AfterChangeLeague2);
}

void TutorialControlService::EnableWindowAfterChangeLeague3() {
  if (IsSet(Flag::AfterChangeLeague3)) return;
  Set(Flag::AfterChangeLeague3);
  ShowWindow("EnableWindowAfterChangeLeague3", GirlsStates::Sarcastic,
             TutorialStrings::AfterChangeLeague3);
}

// Undoes Freeze and closes the window and the three blocking panels. The revving hint is left
// alone; DisableWindowAfterFirstStart hides that one.
void TutorialControlService::HidePanel() {
  engine::Time::SetTimeScale(1);
  _frozen = false;
  _dragCarMovement->SetPause(false);
  _dragCarMovement->SetStateToTutorial(false);
  _aiDragMovement->SetPause(false);

  for (engine::GameObject* panel : {fourthDragTutorial, secondDragTutorial, firstDragTutorial}) {
    panel->SetActive(false);
  }
  // All closing is finished before the chain checks below, because a check may open this same
  // window again and a later SetActive(false) would shut it.
  dialogWindow->SetActive(false);
  selfImage->SetEnabled(false);
  _dialogStep.clear();
  _hintStep.clear();

  // Each check reads its flag now, after the checks before it may have set one; the league
  // chain relies on this order to show its second window before its third.
  if (IsSet(Flag::EarnFirstMoney)) EnableWindowAfterFixCar();
  if (IsSet(Flag::AfterWin)) EnableWindowAfterWinAboutNextRace();
  if (IsSet(Flag::AfterChangeLeague2)) EnableWindowAfterChangeLeague3();
  if (IsSet(Flag::AfterChangeLeague1)) EnableWindowAfterChangeLeague2();
  // The check above may have set this flag a moment ago, so the wait for the hand can begin while
  // the next-race window is still up.
  if (IsSet(Flag::AfterWinAboutNextRace)) StartCoroutine(EnableHandAfterWindowAboutTuning());
}

void TutorialControlService::OnPointerDown(const engine::ui::PointerEventData&) { TapOverlay(); }

// Shared by taps and back. Hint panels close at once, since the reading time applies only while
// the dialog window is active. True is returned even when a tap comes too early, so back is used
// up by the overlay and not passed on.
bool TutorialControlService::TapOverlay() {
  if (!selfImage->enabled()) return false;
  if (!dialogWindow->activeSelf() || _windowTimer.HasElapsed(kWindowReadSeconds)) HidePanel();
  return true;
}

// Waits before pointing at the tuning button. The flag is set after the wait, so a wait cut short
// by leaving the game is started again later.
engine::Routine TutorialControlService::EnableHandAfterWindowAboutTuning() {
  if (IsSet(Flag::HandAfterWindowAboutTuning)) co_return;
  co_await engine::WaitForSeconds{kHandAfterWindowAboutTuningDelaySeconds};
  Set(Flag::HandAfterWindowAboutTuning);
  EnableHand(*_uiController->GetRectTransformOfTuningButton());
}

void TutorialControlService::EnableHand(engine::ui::RectTransform& target) {
  // A second hand would keep pulsing after DisableHand stopped the newer one.
  StopHand();
  _handRoutine = StartCoroutine(MoveAndScaleAnimation(target));
}

void TutorialControlService::DisableHand() {
  StopHand();
  handImage->gameObject().SetActive(false);
}

// Works with no hand running too: the handle is tested first, and the scale is simply written
// again.
void TutorialControlService::StopHand() {
  if (_handRoutine) StopCoroutine(_handRoutine);
  _handRoutine = {};
  // A pulse cut short would leave the hand a little larger or smaller at every later showing.
  _handPulse.Kill();
  handImage->transform().SetLocalScale(_handScale);
}

// Places the hand beside the target by _offset, 100 units lower on y, and pulses until StopHand
// stops the routine.
engine::Routine TutorialControlService::MoveAndScaleAnimation(
    engine::ui::RectTransform& targetRectTransform) {
  engine::Transform& hand = handImage->transform();
  handImage->gameObject().SetActive(true);
  // The target is read once: a hand that follows a sliding button would chase it.
  handImage->rectTransform()->SetPosition(targetRectTransform.position() + glm::vec2(_offset));
  // Each half waits out its tween before the next reads localScale, because the target size is
  // worked out from the current one.
  for (;;) {
    _handPulse = engine::DOScale(hand, hand.localScale() * kHandPulseScale, kHandPulseSeconds);
    co_await engine::WaitForSeconds{kHandPulseSeconds};
    _handPulse = engine::DOScale(hand, hand.localScale() / kHandPulseScale, kHandPulseSeconds);
    co_await engine::WaitForSeconds{kHandPulseSeconds};
    co_await engine::NextFrame{};
  }
}

// The enum's number is the index, so Sarcastic (3) takes the fourth sprite. at() throws if the
// list is too short, which DescribeFields rules out when the content is read.
void TutorialControlService::SetGirlState(GirlsStates state) {
  girlImage->SetSprite(allGirlsSprites.at(static_cast<size_t>(state)));
}

// Joins the parts with nothing between them; any spaces must be in the parts.
void TutorialControlService::SetText(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& part : texts) joined += part;
  text->SetText(std::move(joined));
}

void TutorialControlService::ShowPanel() {
  dialogWindow->SetActive(true);
  selfImage->SetEnabled(true);
}

void TutorialControlService::ShowWindow(const char* step, GirlsStates mood, const char* line,
                                        Place place) {
  engine::ui::RectTransform& window = *dialogWindow->GetComponent<engine::ui::RectTransform>();
  if (place == Place::Top) {
    // The same window hung from the top edge instead of standing on the bottom one.
    window.SetAnchors({_footAnchorMin.x, 1}, {_footAnchorMax.x, 1});
    window.SetPivot({_footPivot.x, 1});
  } else {
    // Written back every time, as the window may last have been opened at the top.
    window.SetAnchors(_footAnchorMin, _footAnchorMax);
    window.SetPivot(_footPivot);
  }
  SetGirlState(mood);
  SetText({line});
  ShowPanel();
  // Starts the reading time that TapOverlay checks.
  _windowTimer.Restart();
  _dialogStep = step;
}

// Leaves the overlay to the caller, which has to enable it or no tap can close the panel.
void TutorialControlService::ShowHint(engine::GameObject& panel, const char* step) {
  panel.SetActive(true);
  _hintStep = step;
}

// Stops both cars and the game clock. HidePanel reverses all of it, so the overlay must be up
// whenever this is called.
void TutorialControlService::Freeze() {
  _dragCarMovement->SetPause(true);
  _aiDragMovement->SetPause(true);
  engine::Time::SetTimeScale(0);
  _frozen = true;
}

// The dialog window takes precedence over a hint panel. The revving hint records no step name, so
// its panel is asked directly.
void TutorialControlService::WriteSnapshot(nlohmann::json& game) const {
  std::string window = _dialogStep;
  if (window.empty()) window = _hintStep;
  if (window.empty() && thirdDragTutorial->activeSelf()) window = "EnableWindowAfterFirstStart";
  game["tutorial"] = {{"window", window}, {"frozen", _frozen}};
}

// The sprite count is checked here because SetGirlState indexes 0 to 3; a longer list is accepted.
void TutorialControlService::DescribeFields(engine::Fields<TutorialControlService>& fields) {
  fields.Link("dialogWindow", &TutorialControlService::dialogWindow);
  fields.Link("text", &TutorialControlService::text);
  fields.Link("girlImage", &TutorialControlService::girlImage);
  fields.Link("handImage", &TutorialControlService::handImage);
  fields.Link("selfImage", &TutorialControlService::selfImage);
  fields.Read(
      [](TutorialControlService& t, const engine::ContentNode& node, engine::PrefabContext&) {
        for (const engine::ContentNode& sprite : node.Array("allGirlsSprites")) {
          t.allGirlsSprites.push_back(sprite.AsString());
        }
        if (t.allGirlsSprites.size() < 4) {
          node.Field("allGirlsSprites").Fail("needs a picture for each of the four moods");
        }
      });
  fields.Link("firstDragTutorial", &TutorialControlService::firstDragTutorial);
  fields.Link("secondDragTutorial", &TutorialControlService::secondDragTutorial);
  fields.Link("thirdDragTutorial", &TutorialControlService::thirdDragTutorial);
  fields.Link("fourthDragTutorial", &TutorialControlService::fourthDragTutorial);
}

}  // namespace tl
