// platform/GlyphAtlas — the UI font's glyphs, rendered by SDL_ttf into one texture on demand.
// Supports:
//  [x] a TTF font at one large pixel size; labels scale it down, so text is crisp at any size
//  [x] glyphs rendered once, the first time they are used, and kept (a cache)
//  [x] a dark outline pass baked beside each glyph for the chunky casual-game look
//  [x] one channel: a glyph is white, so the texture holds only its coverage (a quarter of the
//      memory of RGBA); it samples as white with that coverage in its red channel's place
//  [x] a missing or broken font file is reported by path; text is then not drawn
#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace platform {

class GlyphAtlas {
 public:
  static constexpr int kPixelSize = 72;
  static constexpr int kOutline = 4;

  struct Glyph {
    glm::vec4 fillUv;     // u0, v0, u1, v1
    glm::vec4 outlineUv;  // the outlined version
    glm::vec2 size;       // of the outlined bitmap's inked part, in font pixels
    glm::vec2 offset;     // of that part's top-left from the pen at the top of the line
    float advance;
  };

  ~GlyphAtlas();
  bool Load(const std::filesystem::path& fontFile, std::string* error);
  bool loaded() const { return font_ != nullptr; }
  // Null for a code point the font cannot draw.
  const Glyph* Find(char32_t codePoint);
  float ascent() const { return ascent_; }
  float lineHeight() const { return lineHeight_; }
  // One channel (GL_R8) of coverage.
  GLuint texture() const { return texture_; }

 private:
  bool Place(int width, int height, glm::ivec2* at);

  TTF_Font* font_ = nullptr;
  TTF_Font* outlineFont_ = nullptr;
  GLuint texture_ = 0;
  float ascent_ = 0;
  float lineHeight_ = 0;
  glm::ivec2 pen_{0};
  int shelf_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace platform
