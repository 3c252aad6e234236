// Applies an environment's look to the scene: the main light's intensity, orientation and
// colour, the fog and the sky. Made by the container; it finds the scene's light once, when made.
#pragma once

#include "shared/RenderState.h"

namespace engine {
class Light;
}

namespace tl {

class RenderingSettings {
 public:
  RenderingSettings();

  // With fog off the previous fog colour, mode and density stay as they were; the sky is always
  // replaced, even by none.
  void ChangeRenderSettings(const RenderState& renderState);

 private:
  engine::Light* _directionalLight = nullptr;
};

}  // namespace tl
