#include "platform/SpriteAtlas.h"

#include <stb_image.h>

#include <algorithm>
#include <vector>

#include "engine/Debug.h"

namespace platform {
namespace {

struct Image {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
};

constexpr int kAtlasSize = 2048;
constexpr int kPadding = 2;

}  // namespace

SpriteAtlas::~SpriteAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

bool SpriteAtlas::Load(const std::filesystem::path& directory, std::string* error) {
  std::vector<Image> images;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    if (entry.path().extension() != ".png") continue;
    Image image;
    image.name = entry.path().stem().string();
    int channels = 0;
    unsigned char* data =
        stbi_load(entry.path().c_str(), &image.width, &image.height, &channels, 4);
    if (!data) {
      engine::Debug::LogError(entry.path().string() + ": not a readable PNG (" +
                              stbi_failure_reason() + ")");
      continue;
    }
    image.pixels.assign(data, data + static_cast<size_t>(image.width) * image.height * 4);
    stbi_image_free(data);
    if (image.width > kAtlasSize - 2 * kPadding || image.height > kAtlasSize - 2 * kPadding) {
      engine::Debug::LogError(entry.path().string() + ": larger than the sprite atlas");
      continue;
    }
    images.push_back(std::move(image));
  }
  if (ec) engine::Debug::LogError(directory.string() + ": no sprites (" + ec.message() + ")");
  // Tallest first packs shelves tightly.
  std::sort(images.begin(), images.end(), [](const Image& a, const Image& b) {
    return a.height != b.height ? a.height > b.height : a.name < b.name;
  });

  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  const std::vector<unsigned char> clear(static_cast<size_t>(kAtlasSize) * kAtlasSize * 4, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const float inv = 1.0f / kAtlasSize;
  // A 4x4 white block in the corner: untextured rectangles sample its centre.
  const std::vector<unsigned char> white(4 * 4 * 4, 255);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  white_ = {{2 * inv, 2 * inv, 2 * inv, 2 * inv}, {1, 1}};
  int x = 4 + kPadding, y = 0, shelf = 4 + kPadding;
  for (const Image& image : images) {
    if (x + image.width + kPadding > kAtlasSize) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    if (y + image.height + kPadding > kAtlasSize) {
      engine::Debug::LogError(image.name + ".png: the sprite atlas is full");
      continue;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
    // Half a texel in, so linear filtering never bleeds a neighbour in.
    sprites_[image.name] = {{(x + 0.5f) * inv, (y + 0.5f) * inv, (x + image.width - 0.5f) * inv,
                             (y + image.height - 0.5f) * inv},
                            {image.width, image.height}};
    x += image.width + kPadding;
    shelf = std::max(shelf, image.height + kPadding);
  }
  if (glGetError() != GL_NO_ERROR) {
    *error = "cannot build the sprite atlas texture";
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
