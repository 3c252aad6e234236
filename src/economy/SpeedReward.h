// The timed speed boost of the home screen (the max-speed button). speedRewardValue multiplies
// the drift circling speed and the shown drift speed: 1 normally, 1.5 for the 20 seconds after a
// rewarded advertisement. A boost that ends during a drag race leaves the race and the idle
// drift car alone; drift mode takes up the normal speeds when it resumes.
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

class DriftCarController;
class DriftRaceController;
class NitroHandler;

class SpeedReward : public engine::Behaviour<SpeedReward>, public DeclaredSnapshot<SpeedReward> {
 public:
  static constexpr const char* kPlacement = "drift_speed_reward";
  static constexpr float kBoostedSpeed = 1.5f;

  engine::ui::RectTransform* speedRewardTextPanel = nullptr;
  engine::ui::Text* timerText = nullptr;
  engine::ui::Button* button = nullptr;
  float speedRewardValue = 1;

  void Construct(DriftCarController& driftCarController, DriftRaceController& driftRaceController,
                 NitroHandler& nitroHandler);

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
  // Sets the factor and puts the drift car on it, drifting or calm as the player holds it; in a
  // drag race the drift car is idle and takes the factor when drift mode resumes.
  void ApplySpeed(float value, bool keepDrifting);
  TimedBoost::View View() const {
    return {speedRewardTextPanel, timerText, button, _buttonRectTransform};
  }

  DriftCarController* _driftCarController = nullptr;
  DriftRaceController* _driftRaceController = nullptr;
  NitroHandler* _nitroHandler = nullptr;
  engine::RoutineHandle _countdownAndSpeedIncreaseRoutine;
  engine::ui::RectTransform* _buttonRectTransform = nullptr;
  int _remainingSteps = 0;
};

}  // namespace tl
