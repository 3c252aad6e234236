// platform/UiRenderer — draws the UI canvases over the 3D scene.
// Supports:
//  [x] every active canvas in sorting order, its graphics in hierarchy order (later on top)
//  [x] images: sprite, colour and alpha (times the button tint), rotation and scale from the
//      element's corners, preserve-aspect, fill amount horizontal, vertical and radial 360
//  [x] labels: rich-text runs (colour tags, bold, size) in the UI font with a dark outline,
//      aligned in their rectangle, wrapped at its width
//  [x] batching: one draw per run of graphics that share a texture (sprites, then glyphs)
//  [x] laid out once a frame (Prepare, which reports each graphic to a FrameDamage) and drawn
//      over any number of scissor rectangles (Draw)
//  [x] effect overlays: an image material's "_Slider" float (0..1) scales its opacity
//  [ ] other image material shaders (drawn with the default look)
#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "platform/FrameDamage.h"
#include "platform/GlProgram.h"
#include "platform/GlyphAtlas.h"
#include "platform/SpriteAtlas.h"
#include "platform/Viewport.h"

namespace engine {
class World;
namespace ui {
class Graphic;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace platform {

class UiRenderer {
 public:
  // Text layout inside a label's rectangle.
  struct TextLayout {
    // 0 left / bottom, 0.5 centre, 1 right / top.
    glm::vec2 alignment{0.5f, 0.5f};
    bool wrap = true;
    float lineSpacing = 1;
  };

  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool Init(bool gles, SpriteAtlas::Decoding sprites, const std::filesystem::path& fontFile,
            std::string* error);
  // Lays out the world's canvases for a frame of the viewport's size and reports each graphic,
  // by what it draws, to `damage`.
  void Prepare(const engine::World& world, const Viewport& viewport, FrameDamage& damage);
  // Draws the prepared canvases over the bound framebuffer where they can touch `area` (pixels
  // of the viewport, the scissor rectangle set).
  void Draw(const Viewport& viewport, const FrameDamage::Rect& area);
  int drawCalls() const { return drawCalls_; }
  SpriteAtlas& sprites() { return sprites_; }

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  // Vertices that share a texture, drawn in one call.
  struct Batch {
    GLuint texture;
    size_t first;
    size_t count;
    FrameDamage::Rect bounds;  // the pixels its graphics can touch
  };

  void DrawImage(const engine::ui::Image& image, float scale);
  void DrawText(const engine::ui::Text& text, float scale);
  // Runs laid out in the rectangle whose corners are bottom-left, top-left, top-right and
  // bottom-right in pixels; `unitsToPixels` scales run sizes, `tint` multiplies run colours.
  void DrawRuns(const std::vector<engine::ui::TextRun>& runs, const glm::vec2 corners[4],
                float unitsToPixels, const TextLayout& layout, glm::vec4 tint);
  void UseTexture(GLuint texture);
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  // Ends the batch of the current texture.
  void EndBatch();
  // Reports the vertices added since `first` as one graphic.
  void Report(size_t first, FrameDamage& damage);

  GlProgram program_;
  SpriteAtlas sprites_;
  GlyphAtlas glyphs_;
  GLuint vao_ = 0;
  GLuint buffer_ = 0;
  size_t capacity_ = 0;
  GLuint texture_ = 0;
  int drawCalls_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  size_t batchStart_ = 0;
  FrameDamage::Rect batchBounds_;
  std::vector<engine::ui::Graphic*> graphics_;
};

}  // namespace platform
