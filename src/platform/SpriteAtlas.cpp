#include "platform/SpriteAtlas.h"

#include <stb_image.h>

#include <algorithm>
#include <future>
#include <vector>

#include "engine/Debug.h"

namespace platform {
namespace {

struct Image {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  std::string failure;  // why it could not be read, if it could not
};

constexpr int kPageSize = 2048;
constexpr int kOwnTextureOver = 1024;
constexpr int kPadding = 2;
#ifdef __EMSCRIPTEN__
// The browser build has no threads: there the pictures decode one after another.
constexpr std::launch kDecodeLaunch = std::launch::deferred;
#else
constexpr std::launch kDecodeLaunch = std::launch::async;
#endif

}  // namespace

SpriteAtlas::~SpriteAtlas() {
  for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
  if (!ownTextures_.empty()) {
    glDeleteTextures(static_cast<GLsizei>(ownTextures_.size()), ownTextures_.data());
  }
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

SpriteAtlas::Page& SpriteAtlas::Room(int width, int height, glm::ivec2* at) {
  Page* page = &pages_.back();
  if (page->pen.x + width + kPadding > page->size) {
    page->pen = {0, page->pen.y + page->shelf};
    page->shelf = 0;
  }
  if (page->pen.y + height + kPadding > page->size) {
    pages_.push_back({CreateTexture(kPageSize, kPageSize), kPageSize, {0, 0}, 0});
    page = &pages_.back();
  }
  *at = page->pen;
  page->pen.x += width + kPadding;
  page->shelf = std::max(page->shelf, height + kPadding);
  return *page;
}

bool SpriteAtlas::Load(const std::filesystem::path& directory, std::string* error) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  }
  // Decoding is most of the start-up cost of the art: the pictures decode side by side.
  std::vector<std::future<Image>> decoding;
  for (const auto& file : files) {
    decoding.push_back(std::async(kDecodeLaunch, [file] {
      Image image;
      image.name = file.stem().string();
      int channels = 0;
      unsigned char* data = stbi_load(file.c_str(), &image.width, &image.height, &channels, 4);
      if (!data) {
        image.failure = file.string() + ": not a readable PNG (" + stbi_failure_reason() + ")";
        return image;
      }
      image.pixels.assign(data, data + static_cast<size_t>(image.width) * image.height * 4);
      stbi_image_free(data);
      return image;
    }));
  }
  std::vector<Image> images;
  for (auto& pending : decoding) {
    Image image = pending.get();
    if (image.failure.empty()) {
      images.push_back(std::move(image));
    } else {
      engine::Debug::LogError(image.failure);
    }
  }
  if (ec) engine::Debug::LogError(directory.string() + ": no sprites (" + ec.message() + ")");
  // Tallest first packs shelves tightly.
  std::sort(images.begin(), images.end(), [](const Image& a, const Image& b) {
    return a.height != b.height ? a.height > b.height : a.name < b.name;
  });

  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  pages_.push_back(
      {CreateTexture(kPageSize, kPageSize), kPageSize, {4 + kPadding, 0}, 4 + kPadding});
  // A 4x4 white block in the first page's corner: untextured rectangles sample its centre.
  const std::vector<unsigned char> white(4 * 4 * 4, 255);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  const float texel = 1.0f / kPageSize;
  white_ = {pages_.front().texture, {2 * texel, 2 * texel, 2 * texel, 2 * texel}, {1, 1}};
  for (const Image& image : images) {
    GLuint texture = 0;
    glm::ivec2 at(0);
    if (image.width > kOwnTextureOver || image.height > kOwnTextureOver) {
      texture = CreateTexture(image.width, image.height);
      ownTextures_.push_back(texture);
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      image.pixels.data());
      sprites_[image.name] = {texture,
                              {0.5f / image.width, 0.5f / image.height, 1 - 0.5f / image.width,
                               1 - 0.5f / image.height},
                              {image.width, image.height}};
      continue;
    }
    Page& page = Room(image.width, image.height, &at);
    texture = page.texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, image.width, image.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, image.pixels.data());
    const float inv = 1.0f / static_cast<float>(page.size);
    // Half a texel in, so linear filtering never bleeds a neighbour in.
    sprites_[image.name] = {texture,
                            {(at.x + 0.5f) * inv, (at.y + 0.5f) * inv,
                             (at.x + image.width - 0.5f) * inv, (at.y + image.height - 0.5f) * inv},
                            {image.width, image.height}};
  }
  if (glGetError() != GL_NO_ERROR) {
    *error = "cannot build the sprite atlas textures";
    return false;
  }
  return true;
}

const SpriteAtlas::Sprite& SpriteAtlas::Find(const std::string& name) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  if (!name.empty() && reported_.insert(name).second) {
    engine::Debug::LogError("sprite \"" + name + "\": no such picture in the art folder");
  }
  return white_;
}

}  // namespace platform
