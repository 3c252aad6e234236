/*
 * Copies the primary button's state from engine::Input into three reactive properties on each
 * engine update, through a subscription held in _disposables.
 */
#include "shared/PlayerInputService.h"

#include "engine/Input.h"

namespace tl {

PlayerInputService::PlayerInputService() {
  _disposables.Add(engine::EveryUpdate().Subscribe([this](long long) { Sample(); }));
}

void PlayerInputService::Sample() {
  constexpr int kPrimaryButton = 0;
  _onMouseButtonDown = engine::Input::GetMouseButtonDown(kPrimaryButton);
  _onMouseButtonUp = engine::Input::GetMouseButtonUp(kPrimaryButton);
  _onMouseButton = engine::Input::GetMouseButton(kPrimaryButton);
}

}  // namespace tl
