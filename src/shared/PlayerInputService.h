// Samples the primary pointer (the first finger, the left mouse button) once a frame and
// publishes it as three reactive values: pressed this frame, released this frame, held.
// Within a frame subscribers hear the press before the release before the held value.
// Made by the container; its sampling runs for the life of the scene.
#pragma once

#include "engine/Disposable.h"
#include "engine/Reactive.h"

namespace tl {

class PlayerInputService {
 public:
  PlayerInputService();

  const engine::ReadOnlyReactiveProperty<bool>& onMouseButtonDown() const {
    return _onMouseButtonDown;
  }
  const engine::ReadOnlyReactiveProperty<bool>& onMouseButtonUp() const { return _onMouseButtonUp; }
  const engine::ReadOnlyReactiveProperty<bool>& onMouseButton() const { return _onMouseButton; }

 private:
  void Sample();

  engine::ReactiveProperty<bool> _onMouseButtonDown{false};
  engine::ReactiveProperty<bool> _onMouseButtonUp{false};
  engine::ReactiveProperty<bool> _onMouseButton{false};
  engine::CompositeDisposable _disposables;
};

}  // namespace tl
