#include "platform/Renderer.h"

namespace platform {

Renderer::Paths Renderer::Paths::ForContent(const std::filesystem::path& contentDir) {
  return {TORQUE_ART_DIR, contentDir / "fonts" / "DejaVuSans-Bold.ttf"};
}

std::unique_ptr<Renderer> Renderer::Create(bool gles, const Paths& paths, std::string* error) {
  std::unique_ptr<Renderer> renderer(new Renderer());
  if (!renderer->scene_.Init(gles, error)) return nullptr;
  if (!renderer->ui_.Init(gles, paths.art, paths.font, error)) return nullptr;
  return renderer;
}

void Renderer::Draw(const engine::World& world, int width, int height) {
  scene_.Draw(world, width, height);
  ui_.Draw(world, width, height);
}

}  // namespace platform
