// platform/SpriteAtlas — every UI sprite the build generated, packed into few textures.
// Supports:
//  [x] <art dir>/<name>.png files, decoded side by side on threads of their own (begun before
//      the GL context exists if the caller likes), loaded once at start-up and packed on shelves of
//      2048-wide pages (as many as they need; the last one only as tall as its shelves), so a UI of
//      sprites draws with few texture switches
//  [x] full-screen pictures (a side over 1024) get a texture of their own, read only once an image
//      that shows them is active (the race overlays while a race is on), so the home screen never
//      holds them, and let go of on the first frame no active image shows them (the race's end)
//  [x] each sprite knows which parts of it show anything, so a mostly clear overlay (speed
//      lines, the nitro frame) costs the rasteriser only its visible parts
//  [x] art at the size it is shown: in a window of half the canvas or less every picture is
//      decoded at half its size (2 x 2 texels averaged, weighted by their opacity), a quarter of
//      the texture memory
//  [x] a missing or unreadable sprite is reported once by name and drawn as a plain tinted
//      rectangle (the white texel every atlas keeps)
#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <future>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class SpriteAtlas {
 public:
  struct Sprite {
    GLuint texture;
    glm::vec4 uv;     // u0, v0, u1, v1 (v0 at the top of the image)
    glm::ivec2 size;  // of the picture as drawn in the art, whatever size it was decoded at
    // The rectangles of the picture where linear filtering can reach a texel that is not fully
    // clear, as (x0, y0, x1, y1) fractions of it with y up from the bottom; what lies outside
    // them draws nothing. Never empty.
    std::vector<glm::vec4> shown{{0, 0, 1, 1}};
  };

  // A picture read from the art folder.
  struct Picture {
    std::string name;
    std::filesystem::path file;
    int width = 0;  // of its pixels
    int height = 0;
    glm::ivec2 artSize{0};              // before shrinking
    std::vector<unsigned char> pixels;  // RGBA rows from the top; none yet for a deferred one
    std::vector<glm::vec4> shown;       // see Sprite::shown
    std::string failure;                // why it could not be read, if it could not
  };
  // The pictures of an art folder, decoding.
  struct Decoding {
    std::filesystem::path directory;
    int shrink = 1;       // each side decoded at 1 / shrink
    std::string failure;  // why the folder could not be listed, if it could not
    std::vector<std::future<std::vector<Picture>>> pictures;  // a share of them per thread
  };

  ~SpriteAtlas();
  // Starts decoding every PNG in `directory`; needs no GL context. `shrink` 2 decodes each
  // picture at half its size on each side (for a window of half the canvas or less).
  static Decoding StartDecoding(const std::filesystem::path& directory, int shrink = 1);
  // How much to shrink the art for a window of `width` x `height`: 2 when the UI's canvas is
  // drawn at half its size or less there, else 1.
  static int ShrinkFor(int width, int height);
  // Packs the decoded pictures (none is fine); false with `error` only when GL fails.
  bool Load(Decoding decoding, std::string* error);
  // Starts reading a picture that is read on first use, when an image showing it becomes active
  // (it may not be seen yet), and takes it on once it is read; nothing for any other sprite.
  void Prepare(const std::string& name);
  // The sprite, or the white texel (after one message naming the missing sprite). A picture read
  // on first use is waited for here, if Prepare has not taken it on yet.
  const Sprite& Find(const std::string& name);
  // Frees the textures of their own that no Prepare or Find asked for since the last call; they
  // are read again on their next use. Once a frame, after the UI is laid out.
  void ReleaseUnused();
  bool Has(const std::string& name) const {
    return sprites_.count(name) > 0 || deferred_.count(name) > 0;
  }

 private:
  struct Page {
    GLuint texture;
    int height;  // of its texture, a power of two (the width is the page size)
    glm::ivec2 pen;
    int shelf;
  };
  // A picture with a texture of its own, not read yet.
  struct Deferred {
    std::filesystem::path file;
    int shrink;
    std::future<Picture> reading;  // empty until Prepare or Find starts it
  };
  // A picture with a texture of its own, read.
  struct Owned {
    std::filesystem::path file;
    int shrink;
    bool used;  // since the last ReleaseUnused
  };

  static GLuint CreateTexture(int width, int height);
  // Room for a picture on the last page (a new page when it is full), before any page texture
  // exists.
  glm::ivec2 Room(int width, int height, size_t* page);
  // Gives the picture (decoded at 1 / shrink) its own texture, or reports why it has none.
  void AddOwnTexture(Picture picture, int shrink);
  // Starts reading `name` if it is a deferred picture not begun; takes it on once read, waiting
  // for it when `wait`.
  void Read(const std::string& name, bool wait);

  std::vector<Page> pages_;
  std::unordered_map<std::string, Owned> owned_;
  std::unordered_map<std::string, Deferred> deferred_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::unordered_set<std::string> reported_;
  Sprite white_{};
};

}  // namespace platform
