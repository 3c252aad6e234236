// One frame as a layout check reads it: the pixels as drawn, the same frame drawn again with no
// labels (what lies behind each letter), and where every label's letters were inked. The
// renderer fills it; the check that reads it needs no renderer, so it is tested on made-up
// frames as well as on real ones.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine::ui {

class Text;

// What was drawn of one label: the inked box of each glyph (outline included) in screen pixels
// from the frame's top-left corner.
struct TextInk {
  const Text* text = nullptr;
  std::vector<Rect> glyphs;
};

struct LayoutFrame {
  int width = 0;
  int height = 0;
  // Top-down RGBA rows, width × height × 4 bytes each.
  std::vector<std::uint8_t> shown;
  std::vector<std::uint8_t> withoutText;
  std::vector<TextInk> texts;
};

}  // namespace engine::ui
