/*
 * Requests the game scene from a coroutine, so frames go on while it loads, and then starts the
 * fades.
 */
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
  // WaitWhile resumes once this turns false, hence the negation. The lambda copies the operation
  // handle instead of referring to the local.
  auto loading = [operation] { return !operation->isDone; };
  co_await engine::WaitWhile{loading};
  for (engine::ui::Image* image : _images) engine::ui::DOFade(*image, 0, kFadeSeconds);
}

void Preloader::DescribeFields(engine::Fields<Preloader>& fields) {
  fields.Links("images", &Preloader::_images);
  fields.Link("wheelImage", &Preloader::wheelImage);
}

}  // namespace tl::MyNamespace
