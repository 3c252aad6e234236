// platform/Renderer — everything drawn in a frame: the 3D scene, then the UI canvas on top.
// Supports:
//  [x] the scene (SceneRenderer) and the UI canvases (UiRenderer) in one call
//  [x] any target size: the window's back buffer or an offscreen framebuffer
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/SceneRenderer.h"
#include "platform/UiRenderer.h"

namespace engine {
class World;
}

namespace platform {

class Renderer {
 public:
  struct Paths {
    // Where the build put the generated sprites (<name>.png).
    std::filesystem::path art;
    // The UI font file.
    std::filesystem::path font;

    // The sprites in `artDir` and the UI font of the content tree `contentDir`.
    static Paths For(const std::filesystem::path& contentDir, const std::filesystem::path& artDir);
    // The sprites this build generated and the UI font of the content tree `contentDir`.
    static Paths ForContent(const std::filesystem::path& contentDir);
  };

  // Null with `error` set when a shader or the font cannot be built. `sprites` is the art of
  // `paths` decoding (SpriteAtlas::StartDecoding).
  static std::unique_ptr<Renderer> Create(bool gles, const Paths& paths,
                                          SpriteAtlas::Decoding sprites, std::string* error);

  // See UiRenderer::Draw for `labels` and `inks`.
  void Draw(const engine::World& world, const Viewport& viewport,
            UiRenderer::Labels labels = UiRenderer::Labels::Shown,
            std::vector<engine::ui::TextInk>* inks = nullptr);
  int drawCalls() const { return scene_.drawCalls() + ui_.drawCalls(); }
  UiRenderer& ui() { return ui_; }

 private:
  Renderer() = default;

  SceneRenderer scene_;
  UiRenderer ui_;
};

}  // namespace platform
