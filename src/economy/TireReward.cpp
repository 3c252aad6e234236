/*
 * Runs the tire boost as a series of events and applies no effect itself: infinity mode on, one
 * boost step before each of the countdown's 200 waits, then infinity mode off. TimedBoost supplies
 * the advertisement, the timing and the sliding UI. Construct must come before Reward, which
 * dereferences the nitro handler.
 */
#include "economy/TireReward.h"

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tl {

void TireReward::Construct(NitroHandler& nitroHandler) { _nitroHandler = &nitroHandler; }

void TireReward::Awake() {
  if (button) button->onClick.AddListener([this] { Reward(); });
}

void TireReward::Start() {
  // Left null without a button, in which case the slide animations return at once.
  if (button) _buttonRectTransform = button->gameObject().GetComponent<engine::ui::RectTransform>();
}

void TireReward::Reward() {
  TimedBoost::RequestAdvertisement(kPlacement, *_nitroHandler, [this] {
    ShowUiAnimation();
    StartCountdownAndTireIncreaseRoutine();
  });
}

void TireReward::StartCountdownAndTireIncreaseRoutine() {
  _countdownAndTireIncreaseRoutine = StartCoroutine(CountdownAndTireIncrease());
}

void TireReward::StopCountdownAndTireIncreaseRoutine() {
  StopCoroutine(_countdownAndTireIncreaseRoutine);
  _remainingSteps = 0;
  // Stopping the routine skips its closing callback, so the mode is switched off here; otherwise
  // listeners would stay in it.
  _infinityModeChanged.Invoke(false);
  HideUiAnimation();
}

engine::Routine TireReward::CountdownAndTireIncrease() {
  return TimedBoost::Countdown(
      View(), _remainingSteps, [this] { _infinityModeChanged.Invoke(true); },
      [this] { _boostStep.Invoke(); }, [this] { _infinityModeChanged.Invoke(false); });
}

void TireReward::DescribeFields(engine::Fields<TireReward>& fields) {
  fields.Link("tireRewardTextPanel", &TireReward::tireRewardTextPanel);
  fields.Link("timerText", &TireReward::timerText);
  fields.Link("button", &TireReward::button);
  fields.Snapshot("boosts.tire.remaining",
                  [](const TireReward& boost) { return boost.remainingSeconds(); });
}

}  // namespace tl
