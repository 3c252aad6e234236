#include "boot/Preloader.h"

#include "boot/Game.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace tl::MyNamespace {

void Preloader::Start() { StartCoroutine(LoadScene()); }

engine::Routine Preloader::LoadScene() {
  auto operation = world().LoadSceneAsync(Game::kGameScene);
  auto loading = [operation] { return !operation->isDone; };
  co_await engine::WaitWhile{loading};
  for (engine::ui::Image* image : _images) engine::ui::DOFade(*image, 0, kFadeSeconds);
}

void Preloader::OnCloned(const engine::CloneMap& map) {
  for (auto*& image : _images) image = map.Map(image);
  wheelImage = map.Map(wheelImage);
}

void Preloader::Read(Preloader& preloader, const engine::ContentNode& node,
                     engine::PrefabContext& context) {
  context.ResolveComponents<engine::ui::Image>(
      node, "images", [&preloader](std::vector<engine::ui::Image*> images) {
        preloader._images = std::move(images);
      });
  context.ResolveComponent<engine::ui::Image>(
      node, "wheelImage",
      [&preloader](engine::ui::Image& image) { preloader.wheelImage = &image; });
}

}  // namespace tl::MyNamespace
