#include "car/Rotator.h"

#include "engine/Prefab.h"
#include "engine/Transform.h"

namespace tl {

void Rotator::ChangeRotationSpeed(int value) { speedModifier += static_cast<float>(value); }

void Rotator::OnEnable() { StartCoroutine(SpinRoutine()); }

void Rotator::OnDisable() { StopAllCoroutines(); }

engine::Routine Rotator::SpinRoutine() {
  for (;;) {
    co_await engine::WaitForFixedUpdate{};
    // About the wheel's own axle; Rotate keeps the rotation normalised over hours of spinning.
    transform().Rotate({speedModifier, 0, 0});
  }
}

void Rotator::DescribeFields(engine::Fields<Rotator>& fields) {
  fields.Value("speedModifier", &Rotator::speedModifier);
}

}  // namespace tl
