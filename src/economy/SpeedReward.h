// The timed speed boost of the home screen (the max-speed button). speedRewardValue multiplies
// the drift circling speed and the shown drift speed: 1 normally, 1.5 for the 20 seconds after a
// rewarded advertisement. Each change of the factor is published for drift mode, which puts its
// car on the new speed; a boost that ends during a drag race leaves the race and the idle drift
// car alone, and drift mode takes up the normal speeds when it resumes.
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

class SpeedReward : public engine::Behaviour<SpeedReward>, public DeclaredSnapshot<SpeedReward> {
 public:
  static constexpr const char* kPlacement = "drift_speed_reward";
  static constexpr float kBoostedSpeed = 1.5f;

  engine::ui::RectTransform* speedRewardTextPanel = nullptr;
  engine::ui::Text* timerText = nullptr;
  engine::ui::Button* button = nullptr;
  float speedRewardValue = 1;

  void Construct(NitroHandler& nitroHandler);
  // The factor changed. True when the boost ran out by itself: the drift car keeps drifting if
  // the player holds it; false (the boost began or was stopped): it turns calm.
  engine::Sink<bool> SpeedApplied() { return _speedApplied.sink(); }

  // The button's handler: the rewarded advertisement, and the boost once it has been watched.
  void Reward();
  void StartCountdownAndSpeedIncreaseRoutine();
  // Ends a running boost at once.
  void StopCountdownAndSpeedIncreaseRoutine();
  void ShowUiAnimation() { TimedBoost::ShowUiAnimation(View()); }
  void HideUiAnimation() { TimedBoost::HideUiAnimation(View()); }
  float remainingSeconds() const { return _remainingSteps * TimedBoost::kStepSeconds; }

  // The UI it drives, and boosts.speed.remaining (seconds left, 0 when off) for snapshots.
  static void DescribeFields(engine::Fields<SpeedReward>& fields);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine CountdownAndSpeedIncrease();
  // Sets the factor and publishes it (SpeedApplied).
  void ApplySpeed(float value, bool isRunOut);
  TimedBoost::View View() const {
    return {speedRewardTextPanel, timerText, button, _buttonRectTransform};
  }

  engine::Event<bool> _speedApplied;
  NitroHandler* _nitroHandler = nullptr;
  engine::RoutineHandle _countdownAndSpeedIncreaseRoutine;
  engine::ui::RectTransform* _buttonRectTransform = nullptr;
  int _remainingSteps = 0;
};

}  // namespace tl
