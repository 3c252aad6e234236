#include "platform/FrameDamage.h"

#include <algorithm>
#include <tuple>

namespace platform {
namespace {

// Every rectangle drawn again repeats the frame's draw calls over it; past this many, the two
// that grow least when joined are joined.
constexpr size_t kMostRects = 8;
// Changes are gathered on a grid of square tiles this many pixels wide: a curved band of smoke
// becomes a few rectangles that follow it, not one box round all of it.
constexpr int kTile = 32;

auto Order(const FrameDamage::Rect& r) { return std::tie(r.x0, r.y0, r.x1, r.y1); }

}  // namespace

FrameDamage::Hash& FrameDamage::Hash::AddBytes(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Eight bytes at a time, each word mixed in by a multiply and a shift (as in splitmix64).
  auto mix = [this](std::uint64_t word) {
    std::uint64_t z = value_ ^ (word + 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    value_ = z ^ (z >> 31);
  };
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    mix(word);
  }
  if (i < size) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, size - i);
    mix(word ^ (static_cast<std::uint64_t>(size - i) << 56));
  }
  return *this;
}

void FrameDamage::Begin(int width, int height) {
  frameKey_ = 0;
  width_ = width;
  height_ = height;
  items_.clear();
  changed_.clear();
}

void FrameDamage::Add(std::uint64_t key, Rect bounds) { items_.push_back({key, bounds}); }

void FrameDamage::AddChanged(Rect bounds) {
  if (!bounds.empty()) changed_.push_back(bounds);
}

void FrameDamage::Finish() {
  whole_ =
      !hasLast_ || frameKey_ != lastFrameKey_ || width_ != lastWidth_ || height_ != lastHeight_;
  const auto before = [](const Item& a, const Item& b) {
    return std::tie(a.key, a.bounds.x0, a.bounds.y0, a.bounds.x1, a.bounds.y1) <
           std::tie(b.key, b.bounds.x0, b.bounds.y0, b.bounds.x1, b.bounds.y1);
  };
  std::sort(items_.begin(), items_.end(), before);
  if (!whole_) {
    // Both lists are sorted: one walk finds every thing found in only one of them.
    size_t i = 0, j = 0;
    while (i < items_.size() || j < lastItems_.size()) {
      if (j == lastItems_.size() || (i < items_.size() && before(items_[i], lastItems_[j]))) {
        changed_.push_back(items_[i++].bounds);
      } else if (i == items_.size() || before(lastItems_[j], items_[i])) {
        changed_.push_back(lastItems_[j++].bounds);
      } else {
        ++i;
        ++j;
      }
    }
    Merge();
  } else {
    changed_.assign(1, frame());
  }
  std::swap(items_, lastItems_);
  lastFrameKey_ = frameKey_;
  lastWidth_ = width_;
  lastHeight_ = height_;
  hasLast_ = true;
}

void FrameDamage::Merge() {
  const int columns = (width_ + kTile - 1) / kTile, rows = (height_ + kTile - 1) / kTile;
  if (columns <= 0 || rows <= 0) {
    changed_.clear();
    return;
  }
  std::vector<unsigned char> marked(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  for (const Rect& r : changed_) {
    const int x0 = std::max(r.x0, 0), y0 = std::max(r.y0, 0);
    const int x1 = std::min(r.x1, width_), y1 = std::min(r.y1, height_);
    if (x0 >= x1 || y0 >= y1) continue;
    for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty) {
      for (int tx = x0 / kTile; tx <= (x1 - 1) / kTile; ++tx) {
        marked[static_cast<size_t>(ty) * static_cast<size_t>(columns) + static_cast<size_t>(tx)] =
            1;
      }
    }
  }
  // Each row's runs of marked tiles; a run just like one in the row below extends its rectangle.
  std::vector<Rect> rects;  // in tiles
  std::vector<size_t> open, stillOpen;
  for (int ty = 0; ty < rows; ++ty) {
    stillOpen.clear();
    for (int tx = 0; tx < columns;) {
      const auto at = [&](int x) {
        return marked[static_cast<size_t>(ty) * static_cast<size_t>(columns) +
                      static_cast<size_t>(x)];
      };
      if (!at(tx)) {
        ++tx;
        continue;
      }
      int end = tx;
      while (end < columns && at(end)) ++end;
      const auto below = std::find_if(open.begin(), open.end(), [&](size_t k) {
        return rects[k].x0 == tx && rects[k].x1 == end;
      });
      if (below != open.end()) {
        rects[*below].y1 = ty + 1;
        stillOpen.push_back(*below);
      } else {
        rects.push_back({tx, ty, end, ty + 1});
        stillOpen.push_back(rects.size() - 1);
      }
      tx = end;
    }
    std::swap(open, stillOpen);
  }
  while (rects.size() > kMostRects) {
    size_t bestA = 0, bestB = 1;
    long long bestGrowth = -1;
    for (size_t a = 0; a < rects.size(); ++a) {
      for (size_t b = a + 1; b < rects.size(); ++b) {
        const long long growth =
            rects[a].United(rects[b]).area() - rects[a].area() - rects[b].area();
        if (bestGrowth < 0 || growth < bestGrowth) {
          bestGrowth = growth;
          bestA = a;
          bestB = b;
        }
      }
    }
    rects[bestA] = rects[bestA].United(rects[bestB]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
  }
  changed_.clear();
  for (const Rect& r : rects) {
    changed_.push_back({r.x0 * kTile, r.y0 * kTile, std::min(r.x1 * kTile, width_),
                        std::min(r.y1 * kTile, height_)});
  }
  // Drawn bottom to top, left to right: the same changes give the same passes.
  std::sort(changed_.begin(), changed_.end(),
            [](const Rect& a, const Rect& b) { return Order(a) < Order(b); });
}

}  // namespace platform
