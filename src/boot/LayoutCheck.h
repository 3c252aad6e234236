// Reads a drawn frame the way a player looks at it. Every label that shows must stand clear of
// every other label and of every button it is not part of, and its letters must stand out from
// what lies behind them by a contrast of at least 4.5 : 1 (WCAG 2's relative luminance),
// measured on the drawn pixels against the same pixels drawn without labels, so a label's
// outline, its transparency and anything laid over it count as a player sees them. The labels'
// glyph boxes and both pictures come from the frame (engine::ui::LayoutFrame); the buttons, and
// which label belongs to which, from the world's UI.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/ui/LayoutFrame.h"

namespace engine {
class World;
}

namespace tl {

class LayoutCheck {
 public:
  static constexpr float kMinimumContrast = 4.5f;

  // WCAG 2's relative luminance of an sRGB colour (components 0 to 1).
  static float RelativeLuminance(glm::vec3 srgb);
  // (lighter + 0.05) / (darker + 0.05): 1 for equal luminances, 21 for black on white.
  static float ContrastRatio(float luminanceA, float luminanceB);

  // One line per fault found in `frame`, each naming the labels or the label and the button;
  // empty when the frame reads well.
  static std::vector<std::string> Check(engine::World& world, const engine::ui::LayoutFrame& frame);
};

}  // namespace tl
