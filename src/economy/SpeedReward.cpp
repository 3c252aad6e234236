/*
 * Runs the speed boost on top of TimedBoost, which supplies the advertisement, the countdown and
 * the sliding UI. Here the boost is reduced to one factor, and ApplySpeed is the path by which
 * these methods change it. Construct must have run before Reward, which dereferences the nitro
 * handler.
 */
#include "economy/SpeedReward.h"

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tl {

void SpeedReward::Construct(NitroHandler& nitroHandler) { _nitroHandler = &nitroHandler; }

void SpeedReward::Awake() {
  if (button) button->onClick.AddListener([this] { Reward(); });
}

void SpeedReward::Start() {
  // Until this is found, View() carries a null transform and the slide animations do nothing.
  if (button) _buttonRectTransform = button->gameObject().GetComponent<engine::ui::RectTransform>();
}

void SpeedReward::Reward() {
  TimedBoost::RequestAdvertisement(kPlacement, *_nitroHandler, [this] {
    ShowUiAnimation();
    StartCountdownAndSpeedIncreaseRoutine();
  });
}

void SpeedReward::StartCountdownAndSpeedIncreaseRoutine() {
  _countdownAndSpeedIncreaseRoutine = StartCoroutine(CountdownAndSpeedIncrease());
}

void SpeedReward::StopCountdownAndSpeedIncreaseRoutine() {
  // A stopped countdown never reaches its own ending, so the steps, the factor and the UI are put
  // back by hand here.
  StopCoroutine(_countdownAndSpeedIncreaseRoutine);
  _remainingSteps = 0;
  ApplySpeed(1, false);
  HideUiAnimation();
}

engine::Routine SpeedReward::CountdownAndSpeedIncrease() {
  // The step counter is passed by reference, so remainingSeconds() follows the running countdown:
  // 50 steps left read as 5 seconds.
  return TimedBoost::Countdown(
      View(), _remainingSteps, [this] { ApplySpeed(kBoostedSpeed, false); }, nullptr,
      [this] { ApplySpeed(1, true); });
}

void SpeedReward::ApplySpeed(float value, bool isRunOut) {
  // Set before the event, so listeners that read the factor see the new one.
  speedRewardValue = value;
  _speedApplied.Invoke(isRunOut);
}

void SpeedReward::DescribeFields(engine::Fields<SpeedReward>& fields) {
  fields.Link("speedRewardTextPanel", &SpeedReward::speedRewardTextPanel);
  fields.Link("timerText", &SpeedReward::timerText);
  fields.Link("button", &SpeedReward::button);
  fields.Snapshot("boosts.speed.remaining",
                  [](const SpeedReward& boost) { return boost.remainingSeconds(); });
}

}  // namespace tl
