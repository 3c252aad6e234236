#include "platform/SpriteAtlas.h"

#include <stb_image.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "engine/ui/Canvas.h"

namespace platform {
namespace {

using Image = SpriteAtlas::Picture;

constexpr int kPageSize = 2048;
constexpr int kOwnTextureOver = 1024;
constexpr int kPadding = 2;
// Sprites are split into at most this many cells a side to find their clear parts.
constexpr int kShownCells = 16;

// Cell boundaries along one side of `length` texels, in sample coordinates: a sprite is sampled
// from the first texel's centre (0) to the last one's (length - 1).
std::vector<int> CellEdges(int length) {
  const int last = std::max(length - 1, 1);
  const int cell = std::max(8, (last + kShownCells - 1) / kShownCells);
  std::vector<int> edges;
  for (int edge = 0; edge < last; edge += cell) edges.push_back(edge);
  edges.push_back(last);
  return edges;
}

// The shown rectangles of a picture (see Sprite::shown). A cell is clear when every texel a
// linear sample inside it can read (its own and the next one along each axis) has alpha 0;
// neighbouring cells that show are merged along rows, then equal rows merged downwards.
std::vector<glm::vec4> ShownRegions(const Image& image) {
  const std::vector<int> xs = CellEdges(image.width), ys = CellEdges(image.height);
  const auto clear = [&](int x0, int x1, int y0, int y1) {
    for (int y = y0; y <= std::min(y1, image.height - 1); ++y) {
      for (int x = x0; x <= std::min(x1, image.width - 1); ++x) {
        if (image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] != 0) return false;
      }
    }
    return true;
  };
  const float width = static_cast<float>(xs.back()), height = static_cast<float>(ys.back());
  std::vector<glm::vec4> shown;
  std::vector<glm::vec2> previousRuns;
  size_t previousFirst = 0;
  for (size_t row = 0; row + 1 < ys.size(); ++row) {
    std::vector<glm::vec2> runs;  // x0, x1 as fractions
    for (size_t column = 0; column + 1 < xs.size(); ++column) {
      if (clear(xs[column], xs[column + 1] + 1, ys[row], ys[row + 1] + 1)) continue;
      const float x0 = static_cast<float>(xs[column]) / width;
      const float x1 = static_cast<float>(xs[column + 1]) / width;
      if (!runs.empty() && runs.back().y == x0) {
        runs.back().y = x1;
      } else {
        runs.emplace_back(x0, x1);
      }
    }
    // Rows run down the picture; y is up from its bottom.
    const float top = 1 - static_cast<float>(ys[row]) / height;
    const float bottom = 1 - static_cast<float>(ys[row + 1]) / height;
    if (!runs.empty() && runs == previousRuns) {
      for (size_t i = previousFirst; i < shown.size(); ++i) shown[i].y = bottom;
    } else {
      previousFirst = shown.size();
      for (const glm::vec2 run : runs) shown.emplace_back(run.x, bottom, run.y, top);
    }
    previousRuns = std::move(runs);
  }
  return shown.empty() ? std::vector<glm::vec4>{{0, 0, 0, 0}} : shown;
}

#ifdef __EMSCRIPTEN__
// The browser build has no threads: there the pictures decode one after another.
constexpr std::launch kDecodeLaunch = std::launch::deferred;
#else
constexpr std::launch kDecodeLaunch = std::launch::async;
#endif

// Half the size on each side (an odd last row or column counts its own texels once). Colour is
// averaged weighted by opacity, so the clear texels round a shape lend its edge no colour.
void Halve(Image& image) {
  const int width = (image.width + 1) / 2, height = (image.height + 1) / 2;
  std::vector<unsigned char> half(static_cast<size_t>(width) * height * 4);
  const auto texel = [&](int x, int y) {
    return &image.pixels[(static_cast<size_t>(std::min(y, image.height - 1)) * image.width +
                          std::min(x, image.width - 1)) *
                         4];
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned alpha = 0, colour[3] = {0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        const unsigned char* t = texel(2 * x + (k & 1), 2 * y + (k >> 1));
        alpha += t[3];
        for (int c = 0; c < 3; ++c) colour[c] += t[c] * t[3];
      }
      unsigned char* out = &half[(static_cast<size_t>(y) * width + x) * 4];
      for (int c = 0; c < 3; ++c) {
        out[c] = static_cast<unsigned char>(alpha ? (colour[c] + alpha / 2) / alpha : 0);
      }
      out[3] = static_cast<unsigned char>((alpha + 2) / 4);
    }
  }
  image.pixels = std::move(half);
  image.width = width;
  image.height = height;
}

Image Decode(const std::filesystem::path& file, int shrink) {
  Image image;
  image.name = file.stem().string();
  image.file = file;
  int channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &image.width, &image.height, &channels, 4);
  if (!data) {
    image.failure = file.string() + ": not a readable PNG (" + stbi_failure_reason() + ")";
    return image;
  }
  image.pixels.assign(data, data + static_cast<size_t>(image.width) * image.height * 4);
  stbi_image_free(data);
  image.artSize = {image.width, image.height};
  if (shrink == 2) Halve(image);
  image.shown = ShownRegions(image);
  return image;
}

// A picture that gets a texture of its own is only measured here: it is read on first use.
Image DecodeUnlessOwnTexture(const std::filesystem::path& file, int shrink) {
  Image image;
  int channels = 0;
  if (stbi_info(file.c_str(), &image.width, &image.height, &channels) &&
      (image.width > kOwnTextureOver || image.height > kOwnTextureOver)) {
    image.name = file.stem().string();
    image.file = file;
    return image;
  }
  return Decode(file, shrink);
}

}  // namespace

SpriteAtlas::~SpriteAtlas() {
  for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
  for (const auto& [name, owned] : owned_) glDeleteTextures(1, &sprites_.at(name).texture);
}

GLuint SpriteAtlas::CreateTexture(int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Left uninitialised: sprites are sampled half a texel inside their own pixels only.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

glm::ivec2 SpriteAtlas::Room(int width, int height, size_t* page) {
  Page* last = &pages_.back();
  if (last->pen.x + width + kPadding > kPageSize) {
    last->pen = {0, last->pen.y + last->shelf};
    last->shelf = 0;
  }
  if (last->pen.y + height + kPadding > kPageSize) {
    pages_.push_back({0, kPageSize, {0, 0}, 0});
    last = &pages_.back();
  }
  *page = pages_.size() - 1;
  const glm::ivec2 at = last->pen;
  last->pen.x += width + kPadding;
  last->shelf = std::max(last->shelf, height + kPadding);
  return at;
}

int SpriteAtlas::ShrinkFor(int width, int height) {
  const glm::vec2 canvas = engine::ui::Canvas::kReferenceResolution;
  const float scale =
      std::min(static_cast<float>(width) / canvas.x, static_cast<float>(height) / canvas.y);
  return scale <= 0.5f ? 2 : 1;
}

SpriteAtlas::Decoding SpriteAtlas::StartDecoding(const std::filesystem::path& directory,
                                                 int shrink) {
  Decoding decoding{directory, shrink, {}, {}};
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  }
  if (ec) decoding.failure = directory.string() + ": no sprites (" + ec.message() + ")";
  // Decoding is most of the start-up cost of the art: the pictures decode side by side, on a few
  // threads, so that opening the window meanwhile keeps a core to itself.
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 4);
  for (size_t first = 0; first < std::min(threads, files.size()); ++first) {
    decoding.pictures.push_back(std::async(kDecodeLaunch, [files, first, threads, shrink] {
      std::vector<Image> share;
      for (size_t i = first; i < files.size(); i += threads) {
        share.push_back(DecodeUnlessOwnTexture(files[i], shrink));
      }
      return share;
    }));
  }
  return decoding;
}

bool SpriteAtlas::Load(Decoding decoding, std::string* error) {
  std::vector<Image> images;
  for (auto& share : decoding.pictures) {
    for (Image& image : share.get()) {
      if (!image.failure.empty()) {
        engine::Debug::LogError(image.failure);
      } else if (image.pixels.empty()) {
        deferred_[image.name] = {image.file, decoding.shrink, {}};
      } else {
        images.push_back(std::move(image));
      }
    }
  }
  if (!decoding.failure.empty()) engine::Debug::LogError(decoding.failure);
  // Tallest first packs shelves tightly.
  std::sort(images.begin(), images.end(), [](const Image& a, const Image& b) {
    return a.height != b.height ? a.height > b.height : a.name < b.name;
  });

  // Every picture is placed before any page texture exists, so the last page need only be as
  // tall as its shelves, rounded up to a power of two: any other height moves the texel centres a
  // rounding error off where the sprites' coordinates put them, which shows in their edges.
  pages_.push_back({0, kPageSize, {4 + kPadding, 0}, 4 + kPadding});
  std::vector<std::pair<size_t, glm::ivec2>> places;
  for (const Image& image : images) {
    size_t page = 0;
    const glm::ivec2 at = Room(image.width, image.height, &page);
    places.emplace_back(page, at);
  }
  Page& last = pages_.back();
  last.height = static_cast<int>(std::bit_ceil(static_cast<unsigned>(last.pen.y + last.shelf)));
  for (Page& page : pages_) page.texture = CreateTexture(kPageSize, page.height);

  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A 4x4 white block in the first page's corner: untextured rectangles sample its centre.
  glBindTexture(GL_TEXTURE_2D, pages_.front().texture);
  const std::vector<unsigned char> white(4 * 4 * 4, 255);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  const glm::vec2 firstTexel(1.0f / kPageSize, 1.0f / static_cast<float>(pages_.front().height));
  white_ = {pages_.front().texture, glm::vec4(2.0f * firstTexel, 2.0f * firstTexel), {1, 1}};
  for (size_t i = 0; i < images.size(); ++i) {
    Image& image = images[i];
    const Page& page = pages_[places[i].first];
    const glm::vec2 at(places[i].second);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(at.x), static_cast<GLint>(at.y),
                    image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const glm::vec2 texel(1.0f / kPageSize, 1.0f / static_cast<float>(page.height));
    const glm::vec2 size(image.width, image.height);
    // Half a texel in, so linear filtering never bleeds a neighbour in.
    sprites_[image.name] = {page.texture,
                            glm::vec4((at + 0.5f) * texel, (at + size - 0.5f) * texel),
                            image.artSize, std::move(image.shown)};
  }
  if (glGetError() != GL_NO_ERROR) {
    *error = "cannot build the sprite atlas textures";
    return false;
  }
  return true;
}

void SpriteAtlas::AddOwnTexture(Picture picture, int shrink) {
  if (!picture.failure.empty()) {
    engine::Debug::LogError(picture.failure);
    reported_.insert(picture.name);
    return;
  }
  const GLuint texture = CreateTexture(picture.width, picture.height);
  owned_[picture.name] = {picture.file, shrink, true};
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.pixels.data());
  const glm::vec2 size(picture.width, picture.height);
  sprites_[picture.name] = {
      texture, glm::vec4(glm::vec2(0.5f) / size, glm::vec2(1) - glm::vec2(0.5f) / size),
      picture.artSize, std::move(picture.shown)};
}

void SpriteAtlas::Read(const std::string& name, bool wait) {
  if (auto owned = owned_.find(name); owned != owned_.end()) owned->second.used = true;
  auto it = deferred_.find(name);
  if (it == deferred_.end()) return;
  std::future<Picture>& reading = it->second.reading;
  if (!reading.valid()) {
    reading = std::async(kDecodeLaunch, Decode, it->second.file, it->second.shrink);
  }
  // Still decoding on its thread: taken on at a later frame. (Without threads the browser
  // build decodes it here and now.)
  if (!wait && reading.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
  Picture picture = reading.get();
  const int shrink = it->second.shrink;
  deferred_.erase(it);
  AddOwnTexture(std::move(picture), shrink);
}

void SpriteAtlas::ReleaseUnused() {
  for (auto it = owned_.begin(); it != owned_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
      continue;
    }
    const auto sprite = sprites_.find(it->first);
    glDeleteTextures(1, &sprite->second.texture);
    sprites_.erase(sprite);
    deferred_[it->first] = {it->second.file, it->second.shrink, {}};
    it = owned_.erase(it);
  }
}

void SpriteAtlas::Prepare(const std::string& name) { Read(name, false); }

const SpriteAtlas::Sprite& SpriteAtlas::Find(const std::string& name) {
  Read(name, true);
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  if (!name.empty() && reported_.insert(name).second) {
    engine::Debug::LogError("sprite \"" + name + "\": no such picture in the art folder");
  }
  return white_;
}

}  // namespace platform
