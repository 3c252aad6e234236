/*
 * Turns the active canvases into one list of coloured, textured triangles in pixels, cut into
 * batches wherever the texture changes. Prepare runs once a frame: it gathers graphics, builds
 * their vertices through DrawImage or DrawText, reports what each one drew to the damage tracker,
 * then uploads the whole list. Draw can then run several times on that result, once per area to
 * repaint, skipping batches whose bounds miss the area. The current texture, the batch start and
 * the batch bounds are shared state that the helpers advance together, so vertices must be added
 * only after UseTexture has chosen their texture.
 */
#include "platform/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {
namespace {

using engine::ui::Image;

// Positions arrive already in viewport pixels, so the projection is the only transform. The three
// locations must match the attribute numbers set in Init.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The colour leaves multiplied by its alpha, which is what the blend function in Draw (GL_ONE,
// GL_ONE_MINUS_SRC_ALPHA) expects; change one and the other must follow.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
// The glyph atlas holds only coverage, in red: its letters are white.
uniform bool uCoverage;
void main() {
  vec4 t = texture(uTexture, vUv);
  vec4 c = (uCoverage ? vec4(1.0, 1.0, 1.0, t.r) : t) * vColor;
  fragColor = vec4(c.rgb * c.a, c.a);
}
)";

// A point of the unit square [0,1]² mapped onto a (possibly rotated) quad with corners
// bottom-left, top-left, top-right, bottom-right.
glm::vec2 OnQuad(const glm::vec2 corners[4], glm::vec2 f) {
  // Blends along the bottom and top edges by f.x, then between those two points by f.y: (0, 0)
  // gives corners[0] and (1, 1) gives corners[2].
  const glm::vec2 bottom = glm::mix(corners[0], corners[3], f.x);
  const glm::vec2 top = glm::mix(corners[1], corners[2], f.x);
  return glm::mix(bottom, top, f.y);
}

// The sprite's uv at a point of the unit square (v0 is the top of the picture).
glm::vec2 UvAt(const glm::vec4& uv, glm::vec2 f) {
  // v runs down the picture while f.y runs up, so f.y = 0 must pick uv.w, the bottom row.
  return {glm::mix(uv.x, uv.z, f.x), glm::mix(uv.w, uv.y, f.y)};
}

// Decodes one UTF-8 code point at `i`, advancing it; bad bytes read as '?'.
char32_t NextCodePoint(const std::string& s, size_t& i) {
  // The cast keeps bytes from 0x80 up positive where char is signed; otherwise the shifts and
  // comparisons on the lead byte would go wrong.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot start a
  // character, such as a stray continuation byte.
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  // Only one byte is skipped, so reading resumes at the next byte and the loop in DrawRuns always
  // moves forward. The size check keeps a sequence cut off by the end of the string from reading
  // past it.
  if (length == 0 || i + static_cast<size_t>(length) > s.size()) {
    ++i;
    return U'?';
  }
  // The mask drops the length bits of the lead byte, then each following byte adds six bits. For
  // 0xC3 0xA9 the mask is 0x1F, leaving 3, and (3 << 6) | 0x29 gives 0xE9.
  char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
  for (int k = 1; k < length; ++k) code = (code << 6) | (byte(i + static_cast<size_t>(k)) & 0x3F);
  i += static_cast<size_t>(length);
  return code;
}

}  // namespace

UiRenderer::~UiRenderer() {
  // Both names are 0 if Init never reached their creation, and GL ignores deleting name 0. The GL
  // context must still be current here.
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &buffer_);
}

bool UiRenderer::Init(bool gles, SpriteAtlas::Decoding sprites,
                      const std::filesystem::path& fontFile, std::string* error) {
  // Stops at the first step that fails and returns false with the vertex array and buffer not yet
  // created. The decoding is moved into the atlas, so it cannot be passed on a second time.
  if (!program_.Build("ui", kVertex, kFragment, gles, error)) return false;
  if (!sprites_.Load(std::move(sprites), error) || !glyphs_.Load(fontFile, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  // The vertex array remembers the attribute layout and the buffer it reads from, so Draw needs to
  // bind only the array. The buffer has to be bound before the attributes are set.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  SetFloatAttribute<Vertex>(0, 2, offsetof(Vertex, position));
  SetFloatAttribute<Vertex>(1, 2, offsetof(Vertex, uv));
  SetFloatAttribute<Vertex>(2, 4, offsetof(Vertex, color));
  glBindVertexArray(0);
  return true;
}

void UiRenderer::UseTexture(GLuint texture) {
  if (texture == texture_) return;
  // The batch has to be closed while texture_ still holds the old texture, because EndBatch stores
  // that value with it.
  EndBatch();
  texture_ = texture;
}

void UiRenderer::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  vertices_.insert(vertices_.end(), {a, b, c});
}

void UiRenderer::EndBatch() {
  // A texture chosen without any vertices following it leaves no batch behind, so no empty draw
  // call is made.
  if (vertices_.size() > batchStart_) {
    batches_.push_back({texture_, batchStart_, vertices_.size() - batchStart_, batchBounds_});
  }
  batchStart_ = vertices_.size();
  batchBounds_ = {};
}

void UiRenderer::Report(size_t first, FrameDamage& damage) {
  // A graphic that was clear, empty or had nothing to show added no vertices and is not reported.
  if (first == vertices_.size()) return;
  FrameDamage::Hash key;
  // The key covers the texture and the raw vertex bytes, so a change of position, uv or colour
  // changes what is hashed. One texture is enough because an image or a label calls UseTexture at
  // most once.
  key.Add(texture_).AddBytes(&vertices_[first], (vertices_.size() - first) * sizeof(Vertex));
  glm::vec2 low = vertices_[first].position, high = low;
  for (size_t i = first + 1; i < vertices_.size(); ++i) {
    low = glm::min(low, vertices_[i].position);
    high = glm::max(high, vertices_[i].position);
  }
  // A pixel past every side, and no int overflow for a graphic far off the canvas.
  const auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
  // The extra pixel is added after rounding outwards: x from 10.2 to 20.7 becomes 9 to 22.
  const FrameDamage::Rect bounds{pixel(std::floor(low.x) - 1), pixel(std::floor(low.y) - 1),
                                 pixel(std::ceil(high.x) + 1), pixel(std::ceil(high.y) + 1)};
  damage.Add(key.value(), bounds);
  // A batch can hold many graphics, so its bounds grow with each one; Draw relies on them to skip
  // the batch.
  batchBounds_ = batchBounds_.United(bounds);
}

void UiRenderer::DrawImage(const Image& image, float scale) {
  const auto* rect = image.rectTransform();
  glm::vec4 color = image.DrawColor();
  // Effect overlays (speed lines) carry their strength in the material's "_Slider".
  static const int kSlider = engine::ui::Material::PropertyToID("_Slider");
  if (image.material().floats().contains(kSlider)) color.a *= image.material().GetFloat(kSlider);
  // A race overlay is read while its image is active but still clear, before it is first seen.
  if (!image.sprite().empty()) sprites_.Prepare(image.sprite());
  // This return must stay below the sprite's Prepare call, or a picture whose image is still clear
  // would not start loading before it is seen.
  if (!rect || color.a <= 0) return;
  const auto world = rect->GetWorldCorners();
  glm::vec2 corners[4];
  // The corners go from canvas units to pixels in the order OnQuad expects: bottom-left, top-left,
  // top-right, bottom-right.
  for (int i = 0; i < 4; ++i) corners[i] = world[static_cast<size_t>(i)] * scale;
  const SpriteAtlas::Sprite& sprite =
      image.sprite().empty() ? sprites_.Find("") : sprites_.Find(image.sprite());
  if (image.preserveAspect() && sprite.size.x > 1) {
    // Shrink the quad about its centre to the picture's aspect.
    const float w = glm::length(corners[3] - corners[0]), h = glm::length(corners[1] - corners[0]);
    // A 200 x 100 quad with a square picture has w / h = 2 > 1, so keep.x = 1 * 100 / 200 = 0.5
    // and the picture spans 0.25 to 0.75 of the width. The small minimums avoid dividing by a zero
    // side.
    const float aspect = static_cast<float>(sprite.size.x) / static_cast<float>(sprite.size.y);
    glm::vec2 keep(1);
    if (w / std::max(h, 1e-4f) > aspect)
      keep.x = aspect * h / std::max(w, 1e-4f);
    else
      keep.y = w / (aspect * std::max(h, 1e-4f));
    // The new corners are built in a separate array because OnQuad still reads the old ones until
    // the last is done.
    glm::vec2 fitted[4];
    const glm::vec2 low = (glm::vec2(1) - keep) * 0.5f, high = low + keep;
    fitted[0] = OnQuad(corners, {low.x, low.y});
    fitted[1] = OnQuad(corners, {low.x, high.y});
    fitted[2] = OnQuad(corners, {high.x, high.y});
    fitted[3] = OnQuad(corners, {high.x, low.y});
    std::copy(fitted, fitted + 4, corners);
  }
  UseTexture(sprite.texture);
  auto vertex = [&](glm::vec2 f) { return Vertex{OnQuad(corners, f), UvAt(sprite.uv, f), color}; };
  // The part of the picture from `low` to `high` (fractions, y up), where it shows anything.
  auto shownPart = [&](glm::vec2 low, glm::vec2 high) {
    // Position and uv come from the same fractions, so a partial fill crops the picture instead of
    // squeezing it. A fill up to 0.5 over a visible part from 0.3 to 0.8 draws 0.3 to 0.5.
    for (const glm::vec4& shown : sprite.shown) {
      const glm::vec2 from = glm::max(low, glm::vec2(shown.x, shown.y));
      const glm::vec2 to = glm::min(high, glm::vec2(shown.z, shown.w));
      if (from.x >= to.x || from.y >= to.y) continue;
      const Vertex a = vertex(from), b = vertex({from.x, to.y}), c = vertex(to),
                   d = vertex({to.x, from.y});
      AddTriangle(a, b, c);
      AddTriangle(a, c, d);
    }
  };
  const float amount = image.type() == Image::Type::Filled ? image.fillAmount() : 1.0f;
  if (amount <= 0) return;
  if (image.type() != Image::Type::Filled || amount >= 1) {
    shownPart({0, 0}, {1, 1});
    return;
  }
  switch (image.fillMethod()) {
    case Image::FillMethod::Horizontal:
      // Origin 1 fills from the right: an amount of 0.25 shows 0.75 to 1.
      if (image.fillOrigin() == 1)
        shownPart({1 - amount, 0}, {1, 1});
      else
        shownPart({0, 0}, {amount, 1});
      return;
    case Image::FillMethod::Vertical:
      // Fractions run upwards, so origin 1 fills from the top and any other from the bottom.
      if (image.fillOrigin() == 1)
        shownPart({0, 1 - amount}, {1, 1});
      else
        shownPart({0, 0}, {1, amount});
      return;
    case Image::FillMethod::Radial360: {
      // A fan from the centre to the square's edge, with the corners the sweep passes kept
      // exact so the filled part has straight sides.
      static const float kStartAngle[4] = {-glm::half_pi<float>(), 0, glm::half_pi<float>(),
                                           glm::pi<float>()};
      const float start = kStartAngle[std::clamp(image.fillOrigin(), 0, 3)];
      const float sweep = amount * glm::two_pi<float>() * (image.fillClockwise() ? -1.0f : 1.0f);
      auto edgePoint = [](float angle) {
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        // Dividing by the larger component pushes the direction out to the square's border: 0
        // degrees gives (1, 0.5) and 45 degrees gives (1, 1).
        return glm::vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
      };
      const Vertex centre = vertex({0.5f, 0.5f});
      float previous = start;
      const int steps = 64;
      for (int i = 1; i <= steps; ++i) {
        float angle = start + sweep * static_cast<float>(i) / steps;
        // Insert a corner that lies between the previous and this angle.
        for (int k = 0; k < 4; ++k) {
          const float corner =
              glm::quarter_pi<float>() + glm::half_pi<float>() * static_cast<float>(k);
          // The sweep can run below zero or beyond a full turn, so each corner is tried at several
          // whole turns.
          for (float c = corner - 2 * glm::two_pi<float>(); c < 3 * glm::two_pi<float>();
               c += glm::two_pi<float>()) {
            // The product is positive only when c lies strictly between the two angles, whichever
            // way the sweep goes. With an amount of 0.3 a step is 1.6875 degrees, so the 45 degree
            // corner splits the step from 43.875 to 45.5625.
            if ((c - previous) * (angle - c) > 0) {
              AddTriangle(centre, vertex(edgePoint(previous)), vertex(edgePoint(c)));
              previous = c;
            }
          }
        }
        AddTriangle(centre, vertex(edgePoint(previous)), vertex(edgePoint(angle)));
        previous = angle;
      }
      return;
    }
  }
}

void UiRenderer::DrawRuns(const std::vector<engine::ui::TextRun>& runs, const glm::vec2 corners[4],
                          float unitsToPixels, const TextLayout& layout, glm::vec4 tint) {
  if (!glyphs_.loaded() || runs.empty()) return;
  const glm::vec2 origin = corners[0];
  const float width = glm::length(corners[3] - corners[0]);
  const float height = glm::length(corners[1] - corners[0]);
  // Unit vectors along the label's bottom and left edges let the layout work in an upright frame
  // while the text still follows a rotated label. A side of zero length falls back to the plain
  // axis instead of dividing by zero.
  const glm::vec2 ux = width > 0 ? (corners[3] - corners[0]) / width : glm::vec2(1, 0);
  const glm::vec2 uy = height > 0 ? (corners[1] - corners[0]) / height : glm::vec2(0, 1);

  struct Placed {
    const GlyphAtlas::Glyph* glyph;
    glm::vec2 pen;  // left of the glyph, top of its line, in the label's frame (y down)
    float scale;
    glm::vec4 color;
    bool bold;
    int line;
  };
  struct Line {
    float width = 0;
    float height = 0;
  };
  std::vector<Placed> placed;
  std::vector<Line> lines(1);
  float penX = 0;
  size_t lastBreak = 0;  // index in `placed` just after the last space of the current line
  for (const auto& run : runs) {
    // Converts atlas pixels to screen pixels for this run; it scales advances, offsets and glyph
    // sizes alike.
    const float scale = run.style.size * unitsToPixels / GlyphAtlas::kPixelSize;
    size_t i = 0;
    while (i < run.text.size()) {
      const char32_t code = NextCodePoint(run.text, i);
      if (code == U'\n') {
        lines.back().width = penX;
        lines.emplace_back();
        penX = 0;
        // Moving the break to the end of the list keeps a later wrap from pulling back glyphs
        // placed before the newline.
        lastBreak = placed.size();
        continue;
      }
      const GlyphAtlas::Glyph* glyph = glyphs_.Find(code);
      if (!glyph) glyph = glyphs_.Find(U'?');
      if (!glyph) continue;
      const float advance = glyph->advance * scale;
      lines.back().height =
          std::max(lines.back().height, glyphs_.lineHeight() * scale * layout.lineSpacing);
      // Only a word that follows a space on this line can move down; a word wider than the
      // label stays where it is.
      if (layout.wrap && penX + advance > width && code != U' ' && lastBreak > 0 &&
          lastBreak < placed.size() &&
          placed[lastBreak - 1].line == static_cast<int>(lines.size()) - 1) {
        // Move the current word to a new line.
        const float shift = placed[lastBreak].pen.x;
        lines.back().width = shift;
        lines.emplace_back();
        lines.back().height = glyphs_.lineHeight() * scale * layout.lineSpacing;
        for (size_t k = lastBreak; k < placed.size(); ++k) {
          placed[k].pen.x -= shift;
          placed[k].line = static_cast<int>(lines.size()) - 1;
        }
        penX -= shift;
      }
      placed.push_back({glyph,
                        {penX, 0},
                        scale,
                        run.style.color * tint,
                        run.style.bold,
                        static_cast<int>(lines.size()) - 1});
      penX += advance;
      if (code == U' ') lastBreak = placed.size();
    }
  }
  // The last line is ended by neither a newline nor a wrap, so its width is set here.
  lines.back().width = penX;
  float total = 0;
  std::vector<float> lineTop(lines.size());
  for (size_t l = 0; l < lines.size(); ++l) {
    lineTop[l] = total;
    total += lines[l].height;
  }
  // Measured down from the label's top. With height 100 and 40 of text, top alignment (1) gives 0,
  // centre gives 30 and bottom gives 60.
  const float blockTop = (height - total) * (1 - layout.alignment.y);

  UseTexture(glyphs_.texture());
  const glm::vec4 outlineTint(0.08f, 0.07f, 0.2f, 0.9f);
  // All outlines go down before any fill, so the outline of one letter cannot cover its
  // neighbour's face. Both come from the glyph texture and stay in one batch.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Placed& p : placed) {
      const auto& line = lines[static_cast<size_t>(p.line)];
      const float left = (width - line.width) * layout.alignment.x + p.pen.x;
      // Glyphs are placed from the top of their line; lines share the tallest run's baseline.
      const float top = blockTop + lineTop[static_cast<size_t>(p.line)] +
                        (line.height / layout.lineSpacing - glyphs_.lineHeight() * p.scale);
      const glm::vec2 size = p.glyph->size * p.scale;
      const glm::vec2 offset = p.glyph->offset * p.scale;
      const glm::vec4 uv = pass == 0 ? p.glyph->outlineUv : p.glyph->fillUv;
      // The outline takes the run's opacity but not its colour, so it fades together with the
      // text.
      const glm::vec4 color =
          pass == 0 ? glm::vec4(glm::vec3(outlineTint), outlineTint.a * p.color.a) : p.color;
      // Bold is made by drawing the fill a second time, slightly to the right; the outline is
      // drawn once.
      const int copies = pass == 1 && p.bold ? 2 : 1;
      for (int copy = 0; copy < copies; ++copy) {
        const float x0 = left + offset.x + static_cast<float>(copy) * p.scale * 2.5f;
        const float y0 = top + offset.y;
        // Layout y runs down from the top of the label, so it is subtracted from the height before
        // going along uy.
        auto at = [&](float x, float y) { return origin + ux * x + uy * (height - y); };
        const Vertex a{at(x0, y0 + size.y), {uv.x, uv.w}, color};
        const Vertex b{at(x0, y0), {uv.x, uv.y}, color};
        const Vertex c{at(x0 + size.x, y0), {uv.z, uv.y}, color};
        const Vertex d{at(x0 + size.x, y0 + size.y), {uv.z, uv.w}, color};
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
      }
    }
  }
}

void UiRenderer::DrawText(const engine::ui::Text& text, float scale) {
  const auto* rect = text.rectTransform();
  if (!rect || text.DrawColor().a <= 0 || text.text().empty()) return;
  const auto world = rect->GetWorldCorners();
  glm::vec2 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = world[static_cast<size_t>(i)] * scale;
  const int index = static_cast<int>(text.alignment());
  TextLayout layout;
  // Alignments run row by row from the top left: column is x, row from the top is y.
  layout.alignment = {0.5f * static_cast<float>(index % 3),
                      1 - 0.5f * static_cast<float>(index / 3)};
  DrawRuns(text.runs(), corners, scale, layout, text.tint());
}

void UiRenderer::Prepare(const engine::World& world, const Viewport& viewport,
                         FrameDamage& damage) {
  // Reset here and not in Draw, so the count adds up over all the areas drawn in a frame.
  drawCalls_ = 0;
  texture_ = 0;
  vertices_.clear();
  batches_.clear();
  batchStart_ = 0;
  batchBounds_ = {};
  for (const engine::ui::Canvas* canvas : engine::ui::Canvas::ActiveCanvases(world)) {
    if (!canvas->isActiveAndEnabled()) continue;
    const float scale = canvas->scaleFactor();
    graphics_.clear();
    canvas->CollectGraphics(graphics_);
    for (const engine::ui::Graphic* graphic : graphics_) {
      // Remembers where this graphic's vertices begin, so Report hashes and measures only those.
      const size_t first = vertices_.size();
      if (auto* image = dynamic_cast<const Image*>(graphic)) {
        DrawImage(*image, scale);
      } else if (auto* text = dynamic_cast<const engine::ui::Text*>(graphic)) {
        DrawText(*text, scale);
      }
      Report(first, damage);
    }
  }
  // Closes the last batch, which no change of texture has ended; it must come before the upload
  // and Draw.
  EndBatch();
  // The race overlays go once the race is over.
  sprites_.ReleaseUnused();
  if (vertices_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const size_t bytes = vertices_.size() * sizeof(Vertex);
  // The buffer only grows, at least doubling, so a slowly growing UI seldom reallocates: from 1000
  // bytes, a need of 1200 makes it 2000.
  if (bytes > capacity_) {
    capacity_ = std::max(bytes, capacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  program_.Use();
  // Puts (0, 0) at the viewport's bottom-left with one unit per pixel. Uniforms stay with the
  // program, so Draw does not set the projection again.
  const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(viewport.width), 0.0f,
                                          static_cast<float>(viewport.height));
  glUniformMatrix4fv(program_.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
  glUniform1i(program_.Uniform("uTexture"), 0);
}

void UiRenderer::Draw(const Viewport& viewport, const FrameDamage::Rect& area) {
  if (batches_.empty()) return;
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glDisable(GL_DEPTH_TEST);
  // The quads are wound clockwise and a radial fan's winding depends on its direction, so culling
  // would drop some of them. With no depth test, the order in the list decides what lies on top.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  for (const Batch& batch : batches_) {
    if (!batch.bounds.Overlaps(area)) continue;
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    // Set for every batch, since sprite and glyph batches can alternate and the uniform keeps its
    // last value.
    glUniform1i(program_.Uniform("uCoverage"), batch.texture == glyphs_.texture() ? 1 : 0);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    ++drawCalls_;
  }
  glDisable(GL_BLEND);
}

}  // namespace platform
