// platform/Renderer — everything drawn in a frame: the 3D scene, then the UI canvas on top.
// Supports:
//  [x] the scene (SceneRenderer) and the UI canvases (UiRenderer) in one call
//  [x] any target size: the window's back buffer or an offscreen framebuffer
//  [x] while nothing frame-wide changes (a still camera: the drift home screen, its panels, the
//      end screen), only the rectangles where something changed (FrameDamage) are drawn again
//      over the last frame, kept where the target keeps it (a back buffer that survives swaps,
//      a framebuffer object) or else offscreen and copied out; a moving camera, another
//      league's look or a new size draws whole frames
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/FrameDamage.h"
#include "platform/OffscreenTarget.h"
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

  // Where the last frame is kept for drawing only what changed over it.
  enum class KeptFrame {
    // In the target itself: what was drawn into it last is still there at the next Draw (a
    // framebuffer object, or a back buffer that survives swaps).
    kInTarget,
    // In an offscreen framebuffer of the renderer's, copied into the target each frame.
    kOffscreen,
    // Nowhere: every frame is drawn whole.
    kNone,
  };

  // Draws into the bound framebuffer, inside `viewport`; the rest of it is black.
  void Draw(const engine::World& world, const Viewport& viewport);
  // kOffscreen unless told otherwise.
  void SetKeptFrame(KeptFrame kept) {
    keptFrame_ = kept;
    holdsLastFrame_ = false;
  }
  int drawCalls() const { return scene_.drawCalls() + ui_.drawCalls(); }
  // The pixels drawn again in the last frame (the viewport's area for a whole frame).
  long long redrawnPixels() const { return redrawnPixels_; }
  UiRenderer& ui() { return ui_; }

 private:
  Renderer() = default;
  // Draws the prepared frame over `area` of `viewport` in the bound framebuffer.
  void DrawArea(const Viewport& viewport, const FrameDamage::Rect& area);
  // The offscreen frame at the viewport's size, or null when the driver has none.
  OffscreenTarget* Offscreen(const Viewport& viewport);

  SceneRenderer scene_;
  UiRenderer ui_;
  FrameDamage damage_;
  std::unique_ptr<OffscreenTarget> offscreen_;
  KeptFrame keptFrame_ = KeptFrame::kOffscreen;
  // Where the last frame went: whatever the kept frame holds is only good for the same target.
  bool holdsLastFrame_ = false;
  GLuint lastTarget_ = 0;
  Viewport lastViewport_;
  long long redrawnPixels_ = 0;
};

}  // namespace platform
