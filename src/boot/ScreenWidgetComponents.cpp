#include "boot/ScreenWidgetComponents.h"

#include "boot/ServiceBindings.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/AnimationButton.h"
#include "screens/ContentClamper.h"
#include "screens/LoadingScreenService.h"

namespace tl {

void RegisterScreenWidgetComponents(engine::ComponentRegistry& registry) {
  ServiceBindings::Global().SceneObject<LoadingScreenService>("LoadingScreenService");

  registry.Register<LoadingScreenService>(
      "LoadingScreenService",
      [](LoadingScreenService& s, const engine::ContentNode& n, engine::PrefabContext& context) {
        context.ResolveComponent<engine::ui::Image>(
            n, "wheelImage", [&s](engine::ui::Image& image) { s.wheelImage = &image; });
      });
  registry.RegisterWithoutFields<AnimationButton>("AnimationButton");
  registry.Register<ContentClamper>(
      "ContentClamper",
      [](ContentClamper& c, const engine::ContentNode& n, engine::PrefabContext& context) {
        context.ResolveComponent<engine::ui::RectTransform>(
            n, "contentRectTransform",
            [&c](engine::ui::RectTransform& rect) { c.contentRectTransform = &rect; });
      });
}

}  // namespace tl
