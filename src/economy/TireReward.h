// The timed tire boost of the home screen (the max-tire button): for the 20 seconds after a
// rewarded advertisement it publishes a step every 0.1 s, on which the engine limiter empties, so
// it never trips, and it publishes when the limit bar's infinite look begins and ends.
#pragma once

#include "economy/TimedBoost.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "shared/SnapshotSource.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace tl {

class NitroHandler;

class TireReward : public engine::Behaviour<TireReward>, public DeclaredSnapshot<TireReward> {
 public:
  static constexpr const char* kPlacement = "drift_tire_reward";

  engine::ui::RectTransform* tireRewardTextPanel = nullptr;
  engine::ui::Text* timerText = nullptr;
  engine::ui::Button* button = nullptr;

  void Construct(NitroHandler& nitroHandler);
  // Each 0.1 s step of a running boost.
  engine::Sink<> BoostStep() { return _boostStep.sink(); }
  // True when the boost's infinite look begins, false when it ends or is stopped.
  engine::Sink<bool> InfinityModeChanged() { return _infinityModeChanged.sink(); }

  // The button's handler: the rewarded advertisement, and the boost once it has been watched.
  void Reward();
  void StartCountdownAndTireIncreaseRoutine();
  // Ends a running boost at once.
  void StopCountdownAndTireIncreaseRoutine();
  void ShowUiAnimation() { TimedBoost::ShowUiAnimation(View()); }
  void HideUiAnimation() { TimedBoost::HideUiAnimation(View()); }
  float remainingSeconds() const { return _remainingSteps * TimedBoost::kStepSeconds; }

  // The UI it drives, and boosts.tire.remaining (seconds left, 0 when off) for snapshots.
  static void DescribeFields(engine::Fields<TireReward>& fields);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine CountdownAndTireIncrease();
  TimedBoost::View View() const {
    return {tireRewardTextPanel, timerText, button, _buttonRectTransform};
  }

  engine::Event<> _boostStep;
  engine::Event<bool> _infinityModeChanged;
  NitroHandler* _nitroHandler = nullptr;
  engine::RoutineHandle _countdownAndTireIncreaseRoutine;
  engine::ui::RectTransform* _buttonRectTransform = nullptr;
  int _remainingSteps = 0;
};

}  // namespace tl
