#include "shared/LoadingScreenService.h"

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"

namespace tl {

void LoadingScreenService::ShowLoadingScreen() {
  gameObject().SetActive(true);
  _wheelAnimationRoutine = StartCoroutine(UpdateLoadingWheel());
}

void LoadingScreenService::StartHideLoadingScreenRoutine() {
  StartCoroutine(HideLoadingScreenRoutine());
}

engine::Routine LoadingScreenService::UpdateLoadingWheel() {
  for (;;) {
    // One degree clockwise per rendered frame.
    wheelImage->transform().Rotate({0, 0, -1});
    co_await engine::NextFrame{};
  }
}

engine::Routine LoadingScreenService::HideLoadingScreenRoutine() {
  co_await engine::WaitForSeconds{1};
  if (_wheelAnimationRoutine) StopCoroutine(_wheelAnimationRoutine);
  // Deactivating the cover also ends any further spin started by a second show.
  gameObject().SetActive(false);
}

void LoadingScreenService::DescribeFields(engine::Fields<LoadingScreenService>& fields) {
  fields.Link("wheelImage", &LoadingScreenService::wheelImage);
}

}  // namespace tl
