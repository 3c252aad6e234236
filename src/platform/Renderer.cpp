/*
 * Draws a frame as the 3D scene with the UI over it, redrawing as little as it can. Draw first has
 * both parts prepare and report their changes to damage_, then picks one of three routes: over the
 * last frame in the target, over an offscreen copy that is blitted across, or whole and straight
 * into the target. holdsLastFrame_ links one frame to the next and says whether the kept pixels
 * can be drawn over.
 */
#include "platform/Renderer.h"

#include "engine/Debug.h"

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
  // The constructor is private, out of reach of std::make_unique.
  std::unique_ptr<Renderer> renderer(new Renderer());
  if (!renderer->scene_.Init(gles, error)) return nullptr;
  if (!renderer->ui_.Init(gles, std::move(sprites), paths.font, error)) return nullptr;
  return renderer;
}

// The scene must come first: its Draw clears the area, which would wipe out the UI.
void Renderer::DrawArea(const Viewport& viewport, const FrameDamage::Rect& area) {
  scene_.Draw(viewport, area);
  ui_.Draw(viewport, area);
  redrawnPixels_ += area.area();
}

OffscreenTarget* Renderer::Offscreen(const Viewport& viewport) {
  if (offscreen_ && offscreen_->width() == viewport.width &&
      offscreen_->height() == viewport.height) {
    return offscreen_.get();
  }
  std::string error;
  offscreen_ = OffscreenTarget::Create(viewport.width, viewport.height, &error);
  // Falling back to kNone also stops the failed creation from being tried again each frame.
  if (!offscreen_) {
    engine::Debug::LogWarning(error + ": every frame is drawn whole");
    keptFrame_ = KeptFrame::kNone;
  }
  return offscreen_.get();
}

void Renderer::Draw(const engine::World& world, const Viewport& viewport) {
  // Remembered because the offscreen route binds another framebuffer; the last line binds this one
  // again.
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  const auto target = static_cast<GLuint>(bound);
  damage_.Begin(viewport.width, viewport.height);
  scene_.Prepare(world, viewport, damage_);
  ui_.Prepare(world, viewport, damage_);
  damage_.Finish();
  redrawnPixels_ = 0;
  const bool sameTarget = target == lastTarget_ && viewport.x == lastViewport_.x &&
                          viewport.y == lastViewport_.y && viewport.width == lastViewport_.width &&
                          viewport.height == lastViewport_.height;
  const bool overLastFrame = holdsLastFrame_ && sameTarget && !damage_.wholeFrameChanged();
  lastTarget_ = target;
  lastViewport_ = viewport;

  // Outside the viewport (the bars beside a portrait frame) the target is black.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  OffscreenTarget* offscreen = nullptr;
  if (keptFrame_ == KeptFrame::kOffscreen && !damage_.wholeFrameChanged()) {
    offscreen = Offscreen(viewport);
  }
  if (keptFrame_ == KeptFrame::kInTarget) {
    if (overLastFrame) {
      for (const FrameDamage::Rect& area : damage_.changed()) DrawArea(viewport, area);
    } else {
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      DrawArea(viewport, damage_.frame());
    }
    holdsLastFrame_ = true;
  } else if (offscreen) {
    // The blit fills just the viewport, so the bars around it need this clear.
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen->framebuffer());
    const Viewport inside{0, 0, viewport.width, viewport.height};
    // The offscreen frame is the renderer's own: whatever the target, it holds the last frame.
    if (holdsLastFrame_) {
      for (const FrameDamage::Rect& area : damage_.changed()) DrawArea(inside, area);
    } else {
      DrawArea(inside, damage_.frame());
    }
    holdsLastFrame_ = true;
    // Drawing leaves the scissor on at the last area, and a blit obeys it: the copy would be cut
    // to that rectangle.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreen->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, viewport.width, viewport.height, viewport.x, viewport.y,
                      viewport.x + viewport.width, viewport.y + viewport.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  } else {
    // A moving scene changes every pixel: keeping it offscreen would only add a copy.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawArea(viewport, damage_.frame());
    // This frame bypassed the offscreen copy, which is now out of date, so the next still frame is
    // drawn whole into it.
    holdsLastFrame_ = false;
  }
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace platform
