// A rich-text label: its text (markup included, see RichText), font size in canvas units,
// alignment inside its rectangle, bold style and colour. The renderer reads runs(), the text
// cut into styled pieces; they are worked out again only after the text or style changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  enum class Alignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
  };

  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  bool bold() const { return bold_; }
  void SetBold(bool bold);
  Alignment alignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { alignment_ = alignment; }

  const std::vector<TextRun>& runs() const;

 protected:
  void OnColorChanged() override { runsStale_ = true; }

 private:
  std::string text_;
  float fontSize_ = 36;
  bool bold_ = false;
  Alignment alignment_ = Alignment::Center;
  mutable std::vector<TextRun> runs_;
  mutable bool runsStale_ = true;
};

}  // namespace engine::ui
