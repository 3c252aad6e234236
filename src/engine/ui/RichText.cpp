/*
 * Turns marked-up label text into runs of uniform style. The parser gathers characters until it
 * meets a tag it recognises, closes them off as a run in the style then in force, and only then
 * changes the colour, size or bold state. A tag with an unknown name or an unreadable value stays
 * in the text as written. Stripping tags goes through the same parse, so it drops exactly the tags
 * that styling honours.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/FloatText.h"

namespace engine::ui {

namespace {

struct NamedColor {
  std::string_view name;
  glm::vec4 color;
};

constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"green", {0, 1, 0, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"orange", {1, 0.5f, 0, 1}},
    {"purple", {0.627f, 0.125f, 0.941f, 1}},
    {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
};

std::string_view Unquote(std::string_view value) {
  // The length check keeps a lone quote from counting as both ends of a pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast matters because tolower is undefined for negative values other than EOF, which a
  // plain char can hold for non-ASCII text.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

// The size a <size=...> value gives, relative to the current and the label's size.
std::optional<float> ParseSize(std::string_view value, float current, float base) {
  value = Unquote(value);
  if (value.empty()) return std::nullopt;
  if (value.back() == '%') {
    const auto percent = ParseFloatText(value.substr(0, value.size() - 1));
    // Percentages ignore nesting: in a label of size 40, 50% gives 20 even inside another size
    // tag.
    return percent ? std::optional<float>(base * *percent / 100) : std::nullopt;
  }
  if (value.front() == '+' || value.front() == '-') {
    const auto change = ParseFloatText(value.substr(1));
    if (!change) return std::nullopt;
    // Signed changes build on the size in force, so +5 inside a size of 20 gives 25.
    return current + (value.front() == '+' ? *change : -*change);
  }
  return ParseFloatText(value);
}

// Reads markup into runs, keeping a stack per tag kind so nested tags close in order.
class Parser {
 public:
  explicit Parser(const TextStyle& base) : base_(base) {}

  std::vector<TextRun> Run(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      // A '<' with no later '>', or one whose tag is refused, is kept as a single character and
      // scanning resumes right after it, so a real tag further on is still found.
      const size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
      if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
      pending_ += text[i++];
    }
    // Text after the last tag has no tag to end it, and unclosed tags still style it.
    Flush();
    // Empties the member, so a parser serves for one text.
    return std::move(runs_);
  }

 private:
  TextStyle Current() const {
    TextStyle style = base_;
    // A tag replaces the label's colour but multiplies its alpha, so opaque red in a label at
    // alpha 0.5 shows at 0.5 and fading the label fades every run.
    if (!colors_.empty()) style.color = colors_.back() * glm::vec4(1, 1, 1, base_.color.a);
    if (!sizes_.empty()) style.size = sizes_.back();
    style.bold = base_.bold || boldDepth_ > 0;
    return style;
  }

  // Ends the text so far as a run of the style in force, before a tag changes it.
  void Flush() {
    if (pending_.empty()) return;
    const TextStyle style = Current();
    // A tag pair around nothing leaves the style as it was, so the text on both sides joins into
    // one run.
    if (!runs_.empty() && runs_.back().style == style) {
      runs_.back().text += pending_;
    } else {
      runs_.push_back({pending_, style});
    }
    pending_.clear();
  }

  // Applies a recognised tag and says so; anything else stays text.
  bool ApplyTag(std::string_view tag) {
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : tag.substr(equals + 1);
    if (name == "b" && value.empty()) {
      Flush();
      ++boldDepth_;
    } else if (name == "/b" && value.empty()) {
      Flush();
      // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
      boldDepth_ = std::max(0, boldDepth_ - 1);
    } else if (name == "color" && equals != std::string_view::npos) {
      const auto color = RichText::ParseColor(value);
      // Refused before the flush, so a bad value leaves the pending text and the stacks untouched.
      if (!color) return false;
      Flush();
      colors_.push_back(*color);
    } else if (name == "/color" && value.empty()) {
      Flush();
      if (!colors_.empty()) colors_.pop_back();
    } else if (name == "size" && equals != std::string_view::npos) {
      const auto size = ParseSize(value, Current().size, base_.size);
      if (!size) return false;
      Flush();
      sizes_.push_back(*size);
    } else if (name == "/size" && value.empty()) {
      Flush();
      if (!sizes_.empty()) sizes_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  TextStyle base_;
  // The last entry of each stack is in force; an empty stack means the label's own value.
  std::vector<glm::vec4> colors_;
  std::vector<float> sizes_;
  int boldDepth_ = 0;
  std::string pending_;
  std::vector<TextRun> runs_;
};

}  // namespace

std::optional<glm::vec4> RichText::ParseColor(std::string_view value) {
  value = Unquote(value);
  if (value.empty()) return std::nullopt;
  if (value.front() != '#') {
    for (const NamedColor& named : kNamedColors) {
      // Names must match exactly, in lower case, whereas hex digits may be in either case.
      if (named.name == value) return named.color;
    }
    return std::nullopt;
  }
  const std::string_view digits = value.substr(1);
  // #RGB and #RGBA have one digit per channel, #RRGGBB and #RRGGBBAA two.
  const size_t perChannel = digits.size() == 3 || digits.size() == 4 ? 1 : 2;
  if (digits.size() != 3 * perChannel && digits.size() != 4 * perChannel) return std::nullopt;
  // Alpha stays 1 when the digits give only three channels.
  glm::vec4 color{1};
  for (size_t channel = 0; channel * perChannel < digits.size(); ++channel) {
    int level = 0;
    for (size_t d = 0; d < perChannel; ++d) {
      const auto digit = HexDigit(digits[channel * perChannel + d]);
      if (!digit) return std::nullopt;
      level = level * 16 + *digit;
    }
    // Dividing by the largest level makes f and ff both 1; a single 8 gives 8/15, about 0.533, and
    // 80 gives 128/255, about 0.502.
    color[static_cast<glm::length_t>(channel)] =
        static_cast<float>(level) / (perChannel == 1 ? 15.0f : 255.0f);
  }
  return color;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
  return Parser(base).Run(text);
}

std::string RichText::StripTags(std::string_view text) {
  std::string shown;
  for (const TextRun& run : Parse(text)) shown += run.text;
  return shown;
}

}  // namespace engine::ui
