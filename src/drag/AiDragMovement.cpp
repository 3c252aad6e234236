#include "drag/AiDragMovement.h"

#include "car/CarInfo.h"
#include "engine/Mathf.h"
#include "engine/Time.h"

namespace tl {

namespace {

constexpr float kAutoShiftRpm = 6000;
constexpr float kLaunchSpeed = 5;
constexpr float kLaunchRpm = 3300;
// The opponent's engine sound is pitched a little lower above its engine speed than the player's.
constexpr float kSoundRpmOffset = 1000;

}  // namespace

void AiDragMovement::Construct(AudioService& audioService) { _audioService = &audioService; }

float AiDragMovement::GearTopSpeed() const {
  return DragDrive::PlainGearTopSpeed(*_carInfo, _currentGear);
}

// The two engine speeds are equal here, whereas the player's launch gives 5800 and 4900.
DragRun::Launch AiDragMovement::BeginRun() { return {kLaunchSpeed, kLaunchRpm, kLaunchRpm}; }

void AiDragMovement::DriveStep() {
  const float torqueFactor = _carInfo->torqueCurve.Evaluate(_currentRpm / MaxRpm);
  // With a gear limit of 20, a speed of 10 gains twice as much as a speed of 15 at equal torque
  // and frame time, the gaps being 10 and 5.
  _currentSpeed += engine::Time::deltaTime() * torqueFactor *
                   DragDrive::TorqueStrength(*_carInfo->carStats, 0) *
                   (GearTopSpeed() - _currentSpeed);
  const float rpm = DragDrive::Rpm(_currentSpeed, GearTopSpeed());
  // One gear a frame at most, with no delay between shifts; the drop shows a frame later.
  if (rpm >= kAutoShiftRpm && _currentGear < static_cast<int>(_carInfo->allGears.size()) - 1) {
    ++_currentGear;
  }
  _currentRpm = engine::Mathf::Clamp(rpm, MinRpm, MaxRpm);
  // After a shift this already caps at the new gear's limit, while rpm above still belongs to the
  // old gear.
  _currentSpeed = engine::Mathf::Clamp(_currentSpeed, 0, GearTopSpeed());
}

float AiDragMovement::SoundRpmOffset() const { return kSoundRpmOffset; }

void AiDragMovement::DescribeFields(engine::Fields<AiDragMovement>& fields) {
  fields.Snapshot("drag.ai.speed", &AiDragMovement::currentSpeed);
  fields.Snapshot("drag.ai.rpm", &AiDragMovement::currentRpm);
  fields.Snapshot("drag.ai.gear", [](const AiDragMovement& ai) { return ai.currentGear() + 1; });
  fields.Snapshot("drag.ai.paused", &AiDragMovement::isOnPause);
}

}  // namespace tl
