// Lays a chain of skid marks behind one wheel, one section per frame, while its drift flag is
// set. The marks go into the scene's single skid-mark mesh; a frame without the flag ends the
// strip, so the next drift starts a new one instead of joining the old.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Skidmarks.h"

namespace tl {

class WheelSkid : public engine::Behaviour<WheelSkid> {
 public:
  void StartSkidMarksRoutine();
  void StopSkidMarksRoutine();
  void DriftEnable() { _isDrift = true; }
  void DriftDisable() { _isDrift = false; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine SkidMarksRoutine();

  engine::WeakRef<engine::Skidmarks> _skidmarks;
  engine::RoutineHandle _skidMarksRoutine;
  int _lastSkid = -1;  // the last section laid; -1 while no strip is open
  bool _isDrift = false;
};

}  // namespace tl
