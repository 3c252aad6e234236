#include "platform/Renderer.h"

namespace platform {

Renderer::Paths Renderer::Paths::For(const std::filesystem::path& contentDir,
                                     const std::filesystem::path& artDir) {
  return {artDir, contentDir / "fonts" / "DejaVuSans-Bold.ttf"};
}

Renderer::Paths Renderer::Paths::ForContent(const std::filesystem::path& contentDir) {
  return For(contentDir, TORQUE_ART_DIR);
}

std::unique_ptr<Renderer> Renderer::Create(bool gles, const Paths& paths,
                                           SpriteAtlas::Decoding sprites, std::string* error) {
  std::unique_ptr<Renderer> renderer(new Renderer());
  if (!renderer->scene_.Init(gles, error)) return nullptr;
  if (!renderer->ui_.Init(gles, std::move(sprites), paths.font, error)) return nullptr;
  return renderer;
}

void Renderer::Draw(const engine::World& world, const Viewport& viewport, UiRenderer::Labels labels,
                    std::vector<engine::ui::TextInk>* inks) {
  scene_.Draw(world, viewport);
  ui_.Draw(world, viewport, labels, inks);
}

}  // namespace platform
