// Registers the loading cover and the UI widgets under the type names content uses, and binds
// the loading screen's service. Fields (paths name objects of the same tree):
//   "LoadingScreenService" wheelImage (Image)
//   "AnimationButton"      no fields
//   "ContentClamper"       contentRectTransform (RectTransform)
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tl {

void RegisterScreenWidgetComponents(engine::ComponentRegistry& registry);

}  // namespace tl
