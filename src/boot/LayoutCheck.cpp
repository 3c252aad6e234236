#include "boot/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace tl {

namespace {

namespace ui = engine::ui;

// A channel difference (of 255) above which drawing the labels changed a pixel: there a letter
// or its outline shows.
constexpr int kChanged = 24;
// Boxes that share no more than this many pixels either way only touch at their soft rims.
constexpr float kTouch = 1.5f;
// A button spanning most of the screen is a tap-anywhere surface that every label lies on.
constexpr float kFullScreen = 0.9f;
// A label drawn less opaque than this is fading in or out (a coin's amount rising away): it is
// passing, not there to be read in that frame.
constexpr float kSteadyAlpha = 0.75f;
// A screen-wide picture at least this opaque is a veil over what lies under it.
constexpr float kVeilAlpha = 0.1f;
// The share of a label's inked pixels that carries its contrast: WCAG takes the highest
// contrast between a letter's colours and its background, and counts a narrow outline as part
// of the letter. At phone sizes the outline is a ring a pixel or two wide, a tenth or so of the
// inked pixels; the antialiased rims between fill and outline fall short of either colour.
constexpr float kStrongShare = 0.1f;

struct ShownLabel {
  const ui::Text* text = nullptr;
  std::vector<ui::Rect> boxes;
};

struct ShownButton {
  const ui::Selectable* button = nullptr;
  ui::Rect box;
};

ui::Rect Intersection(const ui::Rect& a, const ui::Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool Overlaps(const ui::Rect& a, const ui::Rect& b) {
  const ui::Rect shared = Intersection(a, b);
  return shared.width() > kTouch && shared.height() > kTouch;
}

bool IsInside(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

std::string ElementName(const engine::GameObject& object) {
  std::string name = object.name();
  if (object.parent()) name += " in " + object.parent()->name();
  return name;
}

std::string Describe(const ui::Text& text) {
  return "\"" + text.text() + "\" (" + ElementName(text.gameObject()) + ")";
}

std::string Ratio(float contrast) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f : 1", static_cast<double>(contrast));
  return buffer;
}

// The frame's pixels, and for each pixel the one label whose glyph boxes cover it, if only one
// does: where drawing the labels changed such a pixel, that label shows, so a label drawn under
// a panel is told apart from one drawn on the panel over it.
class FrameReader {
 public:
  static constexpr int kNone = -1;
  static constexpr int kShared = -2;

  explicit FrameReader(const ui::LayoutFrame& frame)
      : frame_(frame),
        owner_(static_cast<size_t>(frame.width * frame.height), kNone),
        top_(owner_.size(), kNone) {
    for (size_t label = 0; label < frame.texts.size(); ++label) {
      const int own = static_cast<int>(label);
      for (const ui::Rect& glyph : frame.texts[label].glyphs) {
        ForEachPixel(glyph, [&](size_t pixel) {
          int& owner = owner_[pixel];
          owner = owner == kNone || owner == own ? own : kShared;
          top_[pixel] = own;
        });
      }
    }
  }

  // Calls visit(colour shown, colour behind) for each pixel of `box` that label number `label`
  // alone covers and that drawing the labels changed. A glyph lying wholly inside another
  // label's boxes has no such pixel; then it has those where it was drawn last.
  template <class Visit>
  void ForEachShown(size_t label, const ui::Rect& box, Visit visit) const {
    const int own = static_cast<int>(label);
    bool owns = false;
    ForEachPixel(box, [&](size_t pixel) { owns |= owner_[pixel] == own; });
    const std::vector<int>& whose = owns ? owner_ : top_;
    ForEachPixel(box, [&](size_t pixel) {
      if (whose[pixel] != own) return;
      const size_t i = pixel * 4;
      bool changed = false;
      for (size_t c = 0; c < 3; ++c) {
        changed |= std::abs(frame_.shown[i + c] - frame_.withoutText[i + c]) > kChanged;
      }
      if (!changed) return;
      const glm::vec3 shown(frame_.shown[i], frame_.shown[i + 1], frame_.shown[i + 2]);
      const glm::vec3 behind(frame_.withoutText[i], frame_.withoutText[i + 1],
                             frame_.withoutText[i + 2]);
      visit(shown / 255.0f, behind / 255.0f);
    });
  }

 private:
  template <class Visit>
  void ForEachPixel(const ui::Rect& box, Visit visit) const {
    const int x0 = std::max(0, static_cast<int>(std::floor(box.min.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.min.y)));
    const int x1 = std::min(frame_.width, static_cast<int>(std::ceil(box.max.x)));
    const int y1 = std::min(frame_.height, static_cast<int>(std::ceil(box.max.y)));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) visit(static_cast<size_t>(y * frame_.width + x));
    }
  }

  const ui::LayoutFrame& frame_;
  std::vector<int> owner_;
  std::vector<int> top_;  // the label drawn last over each pixel
};

// The element's rectangle in the frame's pixels (top-down), around its corners.
ui::Rect PixelBox(const ui::RectTransform& rect, const ui::LayoutFrame& frame) {
  const float scale = rect.canvas()->scaleFactor();
  ui::Rect box{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (glm::vec2 corner : rect.GetWorldCorners()) {
    const glm::vec2 pixel(corner.x * scale, static_cast<float>(frame.height) - corner.y * scale);
    box.min = glm::min(box.min, pixel);
    box.max = glm::max(box.max, pixel);
  }
  return box;
}

bool SpansTheScreen(const ui::Rect& box, const ui::LayoutFrame& frame) {
  return box.width() >= kFullScreen * static_cast<float>(frame.width) &&
         box.height() >= kFullScreen * static_cast<float>(frame.height);
}

// The labels under a screen-wide veil: a window's backdrop (the presenter's, an
// advertisement's) dims what it lays over, and what lies under it is out of use until it
// closes, so those labels need not stand out (WCAG exempts inactive parts). They still must not
// lie under the window's own labels.
std::set<const ui::Text*> VeiledLabels(engine::World& world, const ui::LayoutFrame& frame) {
  std::vector<ui::Graphic*> drawn;
  for (const ui::Canvas* canvas : ui::Canvas::ActiveCanvases(world)) {
    if (canvas->isActiveAndEnabled()) canvas->CollectGraphics(drawn);
  }
  std::set<const ui::Text*> veiled;
  bool underVeil = false;
  for (auto graphic = drawn.rbegin(); graphic != drawn.rend(); ++graphic) {
    if (const auto* text = dynamic_cast<const ui::Text*>(*graphic)) {
      if (underVeil) veiled.insert(text);
    } else if (const ui::RectTransform* rect = (*graphic)->rectTransform();
               rect && rect->canvas() && (*graphic)->DrawColor().a >= kVeilAlpha &&
               SpansTheScreen(PixelBox(*rect, frame), frame)) {
      underVeil = true;
    }
  }
  return veiled;
}

std::vector<ShownButton> ShownButtons(engine::World& world, const ui::LayoutFrame& frame) {
  std::vector<ShownButton> buttons;
  std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    const auto* button = object.GetComponent<ui::Selectable>();
    const auto* rect = object.GetComponent<ui::RectTransform>();
    if (button && button->isActiveAndEnabled() && rect && rect->canvas()) {
      const ui::Rect box = PixelBox(*rect, frame);
      if (!SpansTheScreen(box, frame)) buttons.push_back({button, box});
    }
    for (const auto& child : object.children()) walk(*child);
  };
  for (const auto& root : world.roots()) walk(*root);
  return buttons;
}

// Whether `button` is what a finger would touch at `pixel` (top-down frame pixels), labels
// aside: nothing drawn over it there takes touches.
bool IsOnTop(const ShownButton& button, glm::vec2 pixel, const ui::LayoutFrame& frame) {
  ui::EventSystem* events = ui::EventSystem::current();
  ui::Canvas* canvas = button.button->gameObject().GetComponent<ui::RectTransform>()->canvas();
  if (!events || !canvas) return true;
  const float scale = canvas->scaleFactor();
  ui::PointerEventData probe(events);
  probe.position = canvas->CanvasToScreen(
      glm::vec2(pixel.x, static_cast<float>(frame.height) - pixel.y) / scale);
  std::vector<ui::RaycastResult> hits;
  events->RaycastAll(probe, hits);
  for (const ui::RaycastResult& hit : hits) {
    if (dynamic_cast<const ui::Text*>(hit.graphic)) continue;
    return IsInside(*hit.gameObject, button.button->gameObject());
  }
  return false;
}

}  // namespace

float LayoutCheck::RelativeLuminance(glm::vec3 srgb) {
  auto linear = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(srgb.r) + 0.7152f * linear(srgb.g) + 0.0722f * linear(srgb.b);
}

float LayoutCheck::ContrastRatio(float luminanceA, float luminanceB) {
  return (std::max(luminanceA, luminanceB) + 0.05f) / (std::min(luminanceA, luminanceB) + 0.05f);
}

std::vector<std::string> LayoutCheck::Check(engine::World& world, const ui::LayoutFrame& frame) {
  std::vector<std::string> faults;
  const FrameReader reader(frame);
  const std::set<const ui::Text*> veiled = VeiledLabels(world, frame);

  // Labels that show at all (one drawn under a panel changes no pixel), and how their letters
  // stand out from what lies behind them.
  std::vector<ShownLabel> labels;
  for (size_t index = 0; index < frame.texts.size(); ++index) {
    const ui::TextInk& ink = frame.texts[index];
    ShownLabel label{ink.text, {}};
    std::vector<float> contrasts;
    for (const ui::Rect& glyph : ink.glyphs) {
      const size_t before = contrasts.size();
      reader.ForEachShown(index, glyph, [&](glm::vec3 shown, glm::vec3 behind) {
        contrasts.push_back(ContrastRatio(RelativeLuminance(shown), RelativeLuminance(behind)));
      });
      if (contrasts.size() > before) label.boxes.push_back(glyph);
    }
    if (label.boxes.empty()) continue;
    const auto strong =
        contrasts.begin() +
        static_cast<std::ptrdiff_t>((1 - kStrongShare) * static_cast<float>(contrasts.size()));
    std::nth_element(contrasts.begin(), strong, contrasts.end());
    const bool passing = ink.text->DrawColor().a < kSteadyAlpha;
    if (*strong < kMinimumContrast && !veiled.contains(ink.text) && !passing) {
      faults.push_back(Describe(*ink.text) + " stands out from what lies behind it by " +
                       Ratio(*strong) + ", less than " + Ratio(kMinimumContrast));
    }
    labels.push_back(std::move(label));
  }

  for (size_t a = 0; a < labels.size(); ++a) {
    for (size_t b = a + 1; b < labels.size(); ++b) {
      const bool touching =
          std::any_of(labels[a].boxes.begin(), labels[a].boxes.end(), [&](const ui::Rect& mine) {
            return std::any_of(labels[b].boxes.begin(), labels[b].boxes.end(),
                               [&](const ui::Rect& theirs) { return Overlaps(mine, theirs); });
          });
      if (touching) {
        faults.push_back(Describe(*labels[a].text) + " and " + Describe(*labels[b].text) +
                         " overlap");
      }
    }
  }

  for (const ShownButton& button : ShownButtons(world, frame)) {
    for (const ShownLabel& label : labels) {
      if (IsInside(label.text->gameObject(), button.button->gameObject())) continue;
      const bool covered =
          std::any_of(label.boxes.begin(), label.boxes.end(), [&](const ui::Rect& box) {
            return Overlaps(box, button.box) &&
                   IsOnTop(button, Intersection(box, button.box).center(), frame);
          });
      if (covered) {
        faults.push_back(Describe(*label.text) + " overlaps the button " +
                         ElementName(button.button->gameObject()));
      }
    }
  }
  return faults;
}

}  // namespace tl
