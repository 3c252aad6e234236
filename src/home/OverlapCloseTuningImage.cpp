/*
 * Passes a pointer press straight to the linked UI controller, on the way down, without waiting
 * for a release or click.
 */
#include "home/OverlapCloseTuningImage.h"

#include "engine/Prefab.h"
#include "home/UiController.h"

namespace tl {

void OverlapCloseTuningImage::DescribeFields(engine::Fields<OverlapCloseTuningImage>& fields) {
  fields.Link("uiController", &OverlapCloseTuningImage::uiController);
}

void OverlapCloseTuningImage::OnPointerDown(const engine::ui::PointerEventData&) {
  uiController->CloseTuningPanel();
}

}  // namespace tl
