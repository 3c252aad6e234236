// Drives the AI opponent in a drag race with the player's acceleration law but none of its
// extras: no power upgrade, tuning, boost or nitro, no rev limiter and no floor at the last
// shift. It launches gently (up to 5 units of speed in the first second) and shifts up by itself
// at 6000 RPM, so its strength comes only from the opponent template's data, chiefly its torque.
// The run itself (launch, race loop, coast, sound, pause, reset) is DragRun's.
#pragma once

#include <nlohmann/json.hpp>

#include "drag/DragRun.h"
#include "shared/SnapshotSource.h"

namespace tl {

class AudioService;

class AiDragMovement : public engine::Behaviour<AiDragMovement, DragRun>,
                       public DeclaredSnapshot<AiDragMovement> {
 public:
  static void DescribeFields(engine::Fields<AiDragMovement>& fields);
  void Construct(AudioService& audioService);

 protected:
  Launch BeginRun() override;
  void DriveStep() override;
  float SoundRpmOffset() const override;

 private:
  float GearTopSpeed() const;
};

}  // namespace tl
