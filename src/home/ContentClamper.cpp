/*
 * Rewrites a strip's anchored x once a frame from a routine that runs between enable and disable.
 * A reset and the clamp share one setter, which carries the current y over, so vertical placement
 * is untouched.
 */
#include "home/ContentClamper.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace tl {

void ContentClamper::StartClampRoutine() { _clampRoutine = StartCoroutine(ClampRoutine()); }

void ContentClamper::StopClampRoutine() {
  if (_clampRoutine) StopCoroutine(_clampRoutine);
}

void ContentClamper::SetDefaultValue() { SetX(kMaxX); }

engine::Routine ContentClamper::ClampRoutine() {
  for (;;) {
    // An x of 1650 becomes 1600 and -800 becomes -700.
    SetX(engine::Mathf::Clamp(contentRectTransform->anchoredPosition().x, kMinX, kMaxX));
    co_await engine::NextFrame{};
  }
}

void ContentClamper::SetX(float x) {
  contentRectTransform->SetAnchoredPosition({x, contentRectTransform->anchoredPosition().y});
}

void ContentClamper::DescribeFields(engine::Fields<ContentClamper>& fields) {
  fields.Link("contentRectTransform", &ContentClamper::contentRectTransform);
}

}  // namespace tl
