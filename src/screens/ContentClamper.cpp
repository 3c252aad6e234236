/*
 * Holds the content's x between MinX and MaxX by rewriting its position every frame while the
 * routine runs.
 */
#include "screens/ContentClamper.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace tl {

// Only one handle is kept, so stop the running routine before starting another.
void ContentClamper::StartClampRoutine() { _clampRoutine = StartCoroutine(ClampRoutine()); }

void ContentClamper::StopClampRoutine() {
  if (_clampRoutine) StopCoroutine(_clampRoutine);
}

void ContentClamper::SetDefaultValue() { SetX(MaxX); }

engine::Routine ContentClamper::ClampRoutine() {
  for (;;) {
    SetX(engine::Mathf::Clamp(contentRectTransform->anchoredPosition().x, MinX, MaxX));
    co_await engine::NextFrame{};
  }
}

// Points the clone at its own copy of the content instead of the original's.
void ContentClamper::OnCloned(const engine::CloneMap& map) {
  contentRectTransform = map.Map(contentRectTransform);
}

void ContentClamper::SetX(float x) {
  contentRectTransform->SetAnchoredPosition({x, contentRectTransform->anchoredPosition().y});
}

}  // namespace tl
