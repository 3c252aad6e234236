/*
 * Fills in the loading cover and the UI widgets from content nodes and puts the loading screen's
 * service among the scene bindings. The registry gets one callback for each type here that has
 * fields; a callback receives the component, its content node and the context that turns paths
 * into references. AnimationButton has no fields, so it needs no callback.
 */
#include "boot/ScreenWidgetComponents.h"

#include "boot/ServiceBindings.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/AnimationButton.h"
#include "screens/ContentClamper.h"
#include "screens/LoadingScreenService.h"
#include "screens/TutorialControlService.h"

namespace tl {

void RegisterScreenWidgetComponents(engine::ComponentRegistry& registry) {
  // Of the types here, this one alone gets its binding from this function; registering a component
  // type and binding a service are separate steps.
  ServiceBindings::Global().SceneObject<LoadingScreenService>("LoadingScreenService");

  registry.Register<LoadingScreenService>(
      "LoadingScreenService",
      [](LoadingScreenService& s, const engine::ContentNode& n, engine::PrefabContext& context) {
        context.ResolveComponent<engine::ui::Image>(
            n, "wheelImage", [&s](engine::ui::Image& image) { s.wheelImage = &image; });
      });
  registry.Register<TutorialControlService>(
      "TutorialControlService",
      [](TutorialControlService& t, const engine::ContentNode& n, engine::PrefabContext& context) {
        context.Link(n, "dialogWindow", t.dialogWindow);
        context.Link(n, "text", t.text);
        context.Link(n, "girlImage", t.girlImage);
        context.Link(n, "handImage", t.handImage);
        context.Link(n, "selfImage", t.selfImage);
        for (const engine::ContentNode& sprite : n.Array("allGirlsSprites")) {
          t.allGirlsSprites.push_back(sprite.AsString());
        }
        // Checked after the whole list is read: three pictures are reported as a content error,
        // while a fifth would pass and be kept.
        if (t.allGirlsSprites.size() < 4)
          n.Fail("allGirlsSprites: needs a picture for each of the 4 moods");
        context.Link(n, "firstDragTutorial", t.firstDragTutorial);
        context.Link(n, "secondDragTutorial", t.secondDragTutorial);
        context.Link(n, "thirdDragTutorial", t.thirdDragTutorial);
        context.Link(n, "fourthDragTutorial", t.fourthDragTutorial);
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
