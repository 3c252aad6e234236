// The rich-text markup of UI labels, turned into runs of uniformly styled text for the renderer.
// Tags: <color=#RRGGBB>, <color=#RRGGBBAA> (also #RGB and #RGBA, and quoted values), named
// colours (<color=red>: black, blue, green, grey, orange, purple, red, white, yellow), <b>,
// <size=N> (units), <size=N%> (of the label's size) and <size=+N>/<size=-N>, each closed by
// </color>, </b> or </size>; tags nest. Anything else in angle brackets is shown as written.
// A tagged colour's alpha is multiplied by the label's alpha, so fading a label fades its
// coloured words too. Unclosed tags run to the end of the text.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct TextStyle {
  glm::vec4 color{1};
  float size = 36;
  bool bold = false;
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;
  TextStyle style;
  bool operator==(const TextRun&) const = default;
};

class RichText {
 public:
  // Runs in reading order; neighbouring text of the same style is one run, empty runs none.
  static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base = {});
  // The text as shown, without its tags.
  static std::string StripTags(std::string_view text);
  // A colour value as tags write it ("#FF8000", "#FF800080", "red"); none if unreadable.
  static std::optional<glm::vec4> ParseColor(std::string_view value);
};

}  // namespace engine::ui
