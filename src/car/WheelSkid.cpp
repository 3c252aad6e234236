/*
 * Runs a loop from Start that lays one skid section per frame while drifting, handing each section
 * the index of the one before so that they join up.
 */
#include "car/WheelSkid.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace tl {

void WheelSkid::Awake() { _skidmarks = world().FindObjectOfType<engine::Skidmarks>(); }

void WheelSkid::Start() { StartSkidMarksRoutine(); }

void WheelSkid::StartSkidMarksRoutine() { _skidMarksRoutine = StartCoroutine(SkidMarksRoutine()); }

void WheelSkid::StopSkidMarksRoutine() {
  if (_skidMarksRoutine) StopCoroutine(_skidMarksRoutine);
}

engine::Routine WheelSkid::SkidMarksRoutine() {
  for (;;) {
    // Fetched anew each frame because the reference is weak; without a mesh the strip ends just as
    // it does without the flag.
    engine::Skidmarks* skidmarks = _skidmarks.Get();
    if (_isDrift && skidmarks) {
      skidmarks->color.a = 1;
      _lastSkid = skidmarks->AddSkidMark(transform().position(), transform().up(),
                                         skidmarks->color.a, _lastSkid);
    } else {
      _lastSkid = -1;
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace tl
