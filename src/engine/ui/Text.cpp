/*
 * Setters just mark the runs stale, and runs() parses on the next read, so several changes in a
 * row cost one parse.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  runsStale_ = true;
}

void Text::SetFontSize(float size) {
  fontSize_ = size;
  runsStale_ = true;
}

void Text::SetBold(bool bold) {
  bold_ = bold;
  runsStale_ = true;
}

const std::vector<TextRun>& Text::runs() const {
  if (runsStale_) {
    // The label's own style is the base that tags change.
    runs_ = RichText::Parse(text_, {color(), fontSize_, bold_});
    runsStale_ = false;
  }
  return runs_;
}

}  // namespace engine::ui
