// Keeps a horizontally scrolled content strip (the tuning bar) within its bounds every frame,
// and snaps it back to its start when asked.
#pragma once

#include "engine/Component.h"

namespace engine::ui {
class RectTransform;
}

namespace tl {

class ContentClamper : public engine::Behaviour<ContentClamper> {
 public:
  static void DescribeFields(engine::Fields<ContentClamper>& fields);
  // Anchored x bounds of the strip, canvas units; the start is the right bound.
  static constexpr float kMinX = -700;
  static constexpr float kMaxX = 1600;

  engine::ui::RectTransform* contentRectTransform = nullptr;

  void StartClampRoutine();
  void StopClampRoutine();
  // Back to the start of the strip.
  void SetDefaultValue();
  engine::Routine ClampRoutine();

 protected:
  void OnEnable() override { StartClampRoutine(); }
  void OnDisable() override { StopClampRoutine(); }

 private:
  void SetX(float x);

  engine::RoutineHandle _clampRoutine;
};

}  // namespace tl
