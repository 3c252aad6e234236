// platform/SpriteAtlas — every UI sprite the build generated, packed into one texture.
// Supports:
//  [x] <art dir>/<name>.png files, loaded once at start-up and packed on shelves, so a whole
//      UI of sprites draws without switching textures
//  [x] a missing or unreadable sprite is reported once by name and drawn as a plain tinted
//      rectangle (the white texel every atlas keeps)
#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace platform {

class SpriteAtlas {
 public:
  struct Sprite {
    glm::vec4 uv;  // u0, v0, u1, v1 (v0 at the top of the image)
    glm::ivec2 size;
  };

  ~SpriteAtlas();
  // Loads every PNG in `directory` (none is fine); false with `error` only when GL fails.
  bool Load(const std::filesystem::path& directory, std::string* error);
  // The sprite, or the white texel (after one message naming the missing sprite).
  const Sprite& Find(const std::string& name);
  bool Has(const std::string& name) const { return sprites_.count(name) > 0; }
  GLuint texture() const { return texture_; }

 private:
  GLuint texture_ = 0;
  std::unordered_map<std::string, Sprite> sprites_;
  std::unordered_set<std::string> reported_;
  Sprite white_{};
};

}  // namespace platform
