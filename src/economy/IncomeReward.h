// The timed income boost of the home screen (the x2-income button). incomeRewardValue multiplies
// the drift income per earning tick: 1 normally, 2 for the 20 seconds after a rewarded
// advertisement.
#pragma once

#include "economy/TimedBoost.h"
#include "engine/Component.h"
#include "shared/SnapshotSource.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace tl {

class NitroHandler;

class IncomeReward : public engine::Behaviour<IncomeReward>, public DeclaredSnapshot<IncomeReward> {
 public:
  static constexpr const char* kPlacement = "drift_income_reward";
  static constexpr int kBoostedIncome = 2;

  engine::ui::RectTransform* incomeRewardTextPanel = nullptr;
  engine::ui::Text* timerText = nullptr;
  engine::ui::Button* button = nullptr;
  int incomeRewardValue = 1;

  void Construct(NitroHandler& nitroHandler);

  // The button's handler: the rewarded advertisement, and the boost once it has been watched.
  void Reward();
  void StartCountdownAndIncomeIncreaseRoutine();
  // Ends a running boost at once.
  void StopCountdownAndIncomeIncreaseRoutine();
  void ShowUiAnimation() { TimedBoost::ShowUiAnimation(View()); }
  void HideUiAnimation() { TimedBoost::HideUiAnimation(View()); }
  float remainingSeconds() const { return _remainingSteps * TimedBoost::kStepSeconds; }

  // The UI it drives, and boosts.income.remaining (seconds left, 0 when off) for snapshots.
  static void DescribeFields(engine::Fields<IncomeReward>& fields);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine CountdownAndIncomeIncrease();
  TimedBoost::View View() const {
    return {incomeRewardTextPanel, timerText, button, _buttonRectTransform};
  }

  NitroHandler* _nitroHandler = nullptr;
  engine::RoutineHandle _countdownAndIncomeIncreaseRoutine;
  engine::ui::RectTransform* _buttonRectTransform = nullptr;
  int _remainingSteps = 0;
};

}  // namespace tl
