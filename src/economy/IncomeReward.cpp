/*
 * Carries the boost from the button press to its end: Reward requests the advertisement, and the
 * callback shows the boost's UI and starts the coroutine that raises incomeRewardValue and later
 * puts it back to 1. Construct must have run before a press, since Reward dereferences the nitro
 * handler.
 */
#include "economy/IncomeReward.h"

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tl {

void IncomeReward::Construct(NitroHandler& nitroHandler) { _nitroHandler = &nitroHandler; }

void IncomeReward::Awake() {
  if (button) button->onClick.AddListener([this] { Reward(); });
}

void IncomeReward::Start() {
  // Without a button this stays null, and View() passes the null on.
  if (button) _buttonRectTransform = button->gameObject().GetComponent<engine::ui::RectTransform>();
}

void IncomeReward::Reward() {
  TimedBoost::RequestAdvertisement(kPlacement, *_nitroHandler, [this] {
    ShowUiAnimation();
    StartCountdownAndIncomeIncreaseRoutine();
  });
}

void IncomeReward::StartCountdownAndIncomeIncreaseRoutine() {
  _countdownAndIncomeIncreaseRoutine = StartCoroutine(CountdownAndIncomeIncrease());
}

// The stopped coroutine does not go on to its own ending, so the step count, the multiplier and
// the UI are reset here by hand.
void IncomeReward::StopCountdownAndIncomeIncreaseRoutine() {
  StopCoroutine(_countdownAndIncomeIncreaseRoutine);
  _remainingSteps = 0;
  incomeRewardValue = 1;
  HideUiAnimation();
}

engine::Routine IncomeReward::CountdownAndIncomeIncrease() {
  return TimedBoost::Countdown(
      View(), _remainingSteps, [this] { incomeRewardValue = kBoostedIncome; }, nullptr,
      [this] { incomeRewardValue = 1; });
}

void IncomeReward::DescribeFields(engine::Fields<IncomeReward>& fields) {
  fields.Link("incomeRewardTextPanel", &IncomeReward::incomeRewardTextPanel);
  fields.Link("timerText", &IncomeReward::timerText);
  fields.Link("button", &IncomeReward::button);
  fields.Snapshot("boosts.income.remaining",
                  [](const IncomeReward& boost) { return boost.remainingSeconds(); });
}

}  // namespace tl
