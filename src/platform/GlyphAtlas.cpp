#include "platform/GlyphAtlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Debug.h"

namespace platform {
namespace {

// Every printable ASCII character, filled and outlined, fills just over half of it: room to spare
// for whatever else the labels may show, without holding a texture twice that size for nothing.
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 1024;

// The surface's alpha (the glyph's coverage; its colour is white) as rows of one byte, the layout
// the atlas stores, inside a transparent margin of `margin` pixels on every side.
std::vector<unsigned char> Coverage(SDL_Surface* surface, int margin) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  const int width = rgba->w + 2 * margin;
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * (rgba->h + 2 * margin), 0);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      pixels[static_cast<size_t>(y + margin) * width + x + margin] = row[x * 4 + 3];
    }
  }
  SDL_FreeSurface(rgba);
  return pixels;
}

// The part of a glyph bitmap (coverage rows) that a bilinear sample can pick ink from, as fractions
// of its size from its top left: a glyph bitmap is a whole line tall and mostly empty, and the
// quad need not cover pixels that draw nothing. The bitmap is sampled half a texel inside its
// edges, so a point at fraction f samples texel position 0.5 + f (size - 1).
glm::vec4 InkedPart(const std::vector<unsigned char>& coverage, int width, int height) {
  int left = width, right = 0, top = height, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (coverage[static_cast<size_t>(y) * width + x] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (left >= right) return glm::vec4(0);
  if (width < 2 || height < 2) return {0, 0, 1, 1};
  // A sample reaches the texels either side of its position: one texel of margin all round.
  auto fraction = [](int texel, int size) {
    return std::clamp(static_cast<float>(texel) / static_cast<float>(size - 1), 0.0f, 1.0f);
  };
  return {fraction(left - 1, width), fraction(top - 1, height), fraction(right, width),
          fraction(bottom, height)};
}

// The part `from` to `to` (fractions) of a uv rectangle (u0, v0, u1, v1).
glm::vec4 UvPart(glm::vec4 uv, glm::vec2 from, glm::vec2 to) {
  return {glm::mix(uv.x, uv.z, from.x), glm::mix(uv.y, uv.w, from.y), glm::mix(uv.x, uv.z, to.x),
          glm::mix(uv.y, uv.w, to.y)};
}

}  // namespace

GlyphAtlas::~GlyphAtlas() {
  if (font_) TTF_CloseFont(font_);
  if (outlineFont_) TTF_CloseFont(outlineFont_);
  if (texture_) glDeleteTextures(1, &texture_);
  if (TTF_WasInit()) TTF_Quit();
}

bool GlyphAtlas::Load(const std::filesystem::path& fontFile, std::string* error) {
  if (TTF_Init() != 0) {
    *error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  font_ = TTF_OpenFont(fontFile.c_str(), kPixelSize);
  outlineFont_ = TTF_OpenFont(fontFile.c_str(), kPixelSize);
  if (!font_ || !outlineFont_) {
    engine::Debug::LogError(fontFile.string() + ": cannot open the UI font (" + TTF_GetError() +
                            "); labels are not drawn");
    return true;
  }
  TTF_SetFontOutline(outlineFont_, kOutline);
  ascent_ = static_cast<float>(TTF_FontAscent(font_));
  lineHeight_ = static_cast<float>(TTF_FontLineSkip(font_));
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Left uninitialised: glyphs are uploaded with their transparent margins and sampled half a
  // texel inside them.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasWidth, kAtlasHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

bool GlyphAtlas::Place(int width, int height, glm::ivec2* at) {
  if (pen_.x + width + 1 > kAtlasWidth) {
    pen_ = {0, pen_.y + shelf_};
    shelf_ = 0;
  }
  if (pen_.y + height + 1 > kAtlasHeight) return false;
  *at = pen_;
  pen_.x += width + 1;
  shelf_ = std::max(shelf_, height + 1);
  return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t codePoint) {
  if (!font_) return nullptr;
  if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return &it->second;
  const Uint32 code = static_cast<Uint32>(codePoint);
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (!TTF_GlyphIsProvided32(font_, code) ||
      TTF_GlyphMetrics32(font_, code, &minX, &maxX, &minY, &maxY, &advance) != 0) {
    return nullptr;
  }
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* fill = TTF_RenderGlyph32_Blended(font_, code, white);
  SDL_Surface* outline = TTF_RenderGlyph32_Blended(outlineFont_, code, white);
  Glyph glyph{};
  glyph.advance = static_cast<float>(advance);
  if (fill && outline) {
    glm::ivec2 fillAt, outlineAt;
    // The fill gets the outline's margin around it, so both quads share one geometry.
    if (Place(fill->w + 2 * kOutline, fill->h + 2 * kOutline, &fillAt) &&
        Place(outline->w, outline->h, &outlineAt)) {
      glBindTexture(GL_TEXTURE_2D, texture_);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      const auto fillPixels = Coverage(fill, kOutline);
      const auto outlinePixels = Coverage(outline, 0);
      glTexSubImage2D(GL_TEXTURE_2D, 0, fillAt.x, fillAt.y, fill->w + 2 * kOutline,
                      fill->h + 2 * kOutline, GL_RED, GL_UNSIGNED_BYTE, fillPixels.data());
      glTexSubImage2D(GL_TEXTURE_2D, 0, outlineAt.x, outlineAt.y, outline->w, outline->h, GL_RED,
                      GL_UNSIGNED_BYTE, outlinePixels.data());
      const glm::vec4 inv(glm::vec2(1.0f / kAtlasWidth, 1.0f / kAtlasHeight),
                          glm::vec2(1.0f / kAtlasWidth, 1.0f / kAtlasHeight));
      // The glyph surface is a full line tall, its left edge at the pen; the outlined one is
      // larger by the outline on every side. Both are sampled half a texel inside.
      const glm::vec2 half(0.5f);
      glyph.fillUv =
          glm::vec4(glm::vec2(fillAt) + half, glm::vec2(fillAt) + glm::vec2(fill->w, fill->h) +
                                                  glm::vec2(2 * kOutline) - half) *
          inv;
      glyph.outlineUv = glm::vec4(glm::vec2(outlineAt) + half,
                                  glm::vec2(outlineAt) + glm::vec2(outline->w, outline->h) - half) *
                        inv;
      const glm::vec2 size(outline->w, outline->h);
      const glm::vec4 inked = InkedPart(outlinePixels, outline->w, outline->h);
      const glm::vec2 from(inked.x, inked.y), to(inked.z, inked.w);
      glyph.fillUv = UvPart(glyph.fillUv, from, to);
      glyph.outlineUv = UvPart(glyph.outlineUv, from, to);
      glyph.size = size * (to - from);
      glyph.offset = glm::vec2(-kOutline, -kOutline) + size * from;
    } else {
      engine::Debug::LogError("the glyph atlas is full; some letters are not drawn");
    }
  }
  if (fill) SDL_FreeSurface(fill);
  if (outline) SDL_FreeSurface(outline);
  return &glyphs_.emplace(codePoint, glyph).first->second;
}

}  // namespace platform
