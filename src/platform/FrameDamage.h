// platform/FrameDamage — which parts of a frame can differ from the frame before it.
// Each thing drawn is reported with a key (a hash of everything that decides its pixels) and the
// rectangle of pixels it can touch. A thing whose key and rectangle match one of the last frame's
// leaves its pixels as they were; the rectangles of every other thing, this frame's and the last
// frame's, are drawn again. When what every pixel depends on changes (camera, fog, light, the
// frame's size) the whole frame changes.
// Supports:
//  [x] keyed rectangles matched against the last frame's, whatever order they come in
//  [x] areas known to have changed besides (the edited part of a skid-mark mesh)
//  [x] the changed rectangles merged into a few, clipped to the frame
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace platform {

class FrameDamage {
 public:
  // Pixels of the frame from its bottom-left corner; x1 and y1 lie just outside.
  struct Rect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    // The smallest rectangle holding both (an empty one holds nothing).
    Rect United(const Rect& o) const {
      if (empty()) return o;
      if (o.empty()) return *this;
      return {x0 < o.x0 ? x0 : o.x0, y0 < o.y0 ? y0 : o.y0, x1 > o.x1 ? x1 : o.x1,
              y1 > o.y1 ? y1 : o.y1};
    }
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    friend bool operator==(const Rect&, const Rect&) = default;
  };

  // A running hash of the values that decide some pixels.
  class Hash {
   public:
    template <typename T>
    Hash& Add(const T& value) {
      static_assert(std::is_trivially_copyable_v<T>);
      return AddBytes(&value, sizeof(T));
    }
    Hash& AddBytes(const void* data, size_t size);
    std::uint64_t value() const { return value_; }

   private:
    std::uint64_t value_ = 0x9E3779B97F4A7C15ull;
  };

  // Starts a frame of `width` x `height` pixels.
  void Begin(int width, int height);
  // What every pixel of the frame depends on (camera, fog, light), hashed.
  void SetFrameKey(std::uint64_t frameKey) { frameKey_ = frameKey; }
  // Something drawn this frame.
  void Add(std::uint64_t key, Rect bounds);
  // An area whose pixels changed whatever the keys say.
  void AddChanged(Rect bounds);
  // Matches this frame's things against the last frame's and works out what changed.
  void Finish();
  // After Finish: what the whole frame depends on changed (or this is the first frame).
  bool wholeFrameChanged() const { return whole_; }
  // After Finish: what to draw again (the whole frame when it changed); empty when nothing did.
  const std::vector<Rect>& changed() const { return changed_; }
  // The whole frame as a rectangle.
  Rect frame() const { return {0, 0, width_, height_}; }

 private:
  struct Item {
    std::uint64_t key;
    Rect bounds;
  };

  void Merge();

  std::vector<Item> items_;
  std::vector<Item> lastItems_;
  std::vector<Rect> changed_;
  std::uint64_t frameKey_ = 0;
  std::uint64_t lastFrameKey_ = 0;
  int width_ = 0;
  int height_ = 0;
  int lastWidth_ = 0;
  int lastHeight_ = 0;
  bool hasLast_ = false;
  bool whole_ = true;
};

}  // namespace platform
