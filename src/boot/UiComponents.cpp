/*
 * Connects the component names used in content with functions that copy a content node's fields
 * into the engine's UI objects. RegisterUiComponents hands the registry one reader per name, or
 * none for a component without fields. For many absent fields a reader passes the component's
 * current value back to its setter, so the engine's own defaults hold; some fields, such as a
 * button's interactable, get their default here. References to other objects go through the
 * PrefabContext, which receives a callback that stores the pointer. Malformed values are reported
 * through the node's Fail.
 */
#include "boot/UiComponents.h"

#include <array>
#include <utility>

#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlayAreaSurface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tl {

namespace {

using engine::ContentNode;
using engine::PrefabContext;
namespace ui = engine::ui;

// An absent field gives the fallback, but one that is present must have exactly two numbers. The
// indexing below relies on Fail not returning.
glm::vec2 Vec2(const ContentNode& node, const char* field, glm::vec2 fallback) {
  if (!node.Has(field)) return fallback;
  const std::vector<float> v = node.Floats(field);
  if (v.size() != 2) node.Fail(std::string(field) + ": expected [x, y]");
  return {v[0], v[1]};
}

// Maps a text to an enum value by exact, case-sensitive match against `names`. An absent field
// gives the fallback, while an unknown text is an error and not a silent default. Nothing is
// returned after Fail, so it must not come back.
template <class Enum, size_t N>
Enum Choice(const ContentNode& node, const char* field,
            const std::array<std::pair<const char*, Enum>, N>& names, Enum fallback) {
  if (!node.Has(field)) return fallback;
  const std::string value = node.String(field);
  for (const auto& [name, e] : names) {
    if (value == name) return e;
  }
  node.Fail(std::string(field) + ": unknown value \"" + value + "\"");
}

// The part that images and texts have in common. They differ in the default for raycastTarget:
// images catch the pointer, texts do not, so a label lying over a button leaves the press to the
// image beneath it.
void ReadGraphic(ui::Graphic& graphic, const ContentNode& node, bool raycastByDefault) {
  if (node.Has("color")) graphic.SetColor(node.Color("color"));
  graphic.SetRaycastTarget(node.Bool("raycastTarget", raycastByDefault));
}

void ReadRect(ui::RectTransform& rect, const ContentNode& node, PrefabContext&) {
  // Each field falls back to the value the rectangle already has, so content needs to name only
  // what differs.
  rect.SetAnchorMin(Vec2(node, "anchorMin", rect.anchorMin()));
  rect.SetAnchorMax(Vec2(node, "anchorMax", rect.anchorMax()));
  rect.SetPivot(Vec2(node, "pivot", rect.pivot()));
  rect.SetAnchoredPosition(Vec2(node, "anchoredPosition", rect.anchoredPosition()));
  rect.SetSizeDelta(Vec2(node, "sizeDelta", rect.sizeDelta()));
  // The rotation is one angle about the z axis, in the plane of the screen. Giving it sets the x
  // and y angles to zero; leaving it out keeps the transform's rotation untouched.
  if (node.Has("rotation")) rect.transform().SetLocalEulerAngles({0, 0, node.Float("rotation")});
}

void ReadImage(ui::Image& image, const ContentNode& node, PrefabContext&) {
  ReadGraphic(image, node, true);
  image.SetSprite(node.String("sprite", ""));
  // "type" names the component, so a filled image is one that says how it fills.
  if (node.Has("fillMethod")) image.SetType(ui::Image::Type::Filled);
  // These are the only spellings content may use; a fill method added to the engine has to be
  // listed here before content can name it.
  constexpr std::array<std::pair<const char*, ui::Image::FillMethod>, 3> kMethods{
      {{"Horizontal", ui::Image::FillMethod::Horizontal},
       {"Vertical", ui::Image::FillMethod::Vertical},
       {"Radial360", ui::Image::FillMethod::Radial360}}};
  // Runs for plain images too, where the absent field just writes the current method back.
  image.SetFillMethod(Choice(node, "fillMethod", kMethods, image.fillMethod()));
  image.SetFillOrigin(node.Int("fillOrigin", image.fillOrigin()));
  // Unlike the fields around it, this one has no fallback in the call, so its presence is tested
  // first.
  if (node.Has("fillAmount")) image.SetFillAmount(node.FloatIn("fillAmount", 0, 1));
  image.SetPreserveAspect(node.Bool("preserveAspect", image.preserveAspect()));
}

void ReadText(ui::Text& text, const ContentNode& node, PrefabContext&) {
  ReadGraphic(text, node, false);
  text.SetText(node.String("text", ""));
  text.SetFontSize(node.Float("fontSize", text.fontSize()));
  text.SetBold(node.Bool("bold", text.bold()));
  using A = ui::Text::Alignment;
  // The array's size is part of its type, so the 9 has to change together with the entries.
  constexpr std::array<std::pair<const char*, A>, 9> kAlignments{{{"TopLeft", A::TopLeft},
                                                                  {"Top", A::Top},
                                                                  {"TopRight", A::TopRight},
                                                                  {"Left", A::Left},
                                                                  {"Center", A::Center},
                                                                  {"Right", A::Right},
                                                                  {"BottomLeft", A::BottomLeft},
                                                                  {"Bottom", A::Bottom},
                                                                  {"BottomRight", A::BottomRight}}};
  text.SetAlignment(Choice(node, "alignment", kAlignments, text.alignment()));
}

void ReadButton(ui::Button& button, const ContentNode& node, PrefabContext& context) {
  button.SetInteractable(node.Bool("interactable", true));
  // A graphic named in content wins. Otherwise the button uses an Image on its own object, and
  // with neither the target is left as it was.
  if (node.Has("targetGraphic")) {
    // The callback captures the button itself and no local of this function, so it stays valid
    // after the reader returns for as long as the component exists.
    context.ResolveComponent<ui::Graphic>(
        node, "targetGraphic", [&button](ui::Graphic& g) { button.SetTargetGraphic(&g); });
  } else if (auto* image = button.gameObject().GetComponent<ui::Image>()) {
    button.SetTargetGraphic(image);
  }
}

void ReadSlider(ui::Slider& slider, const ContentNode& node, PrefabContext& context) {
  // Both parts are optional, so a slider may have a fill without a handle, as a progress bar does,
  // or the reverse.
  if (node.Has("fillRect")) {
    context.ResolveComponent<ui::RectTransform>(
        node, "fillRect", [&slider](ui::RectTransform& r) { slider.SetFillRect(&r); });
  }
  if (node.Has("handleRect")) {
    context.ResolveComponent<ui::RectTransform>(
        node, "handleRect", [&slider](ui::RectTransform& r) { slider.SetHandleRect(&r); });
  }
  // Sets the starting value without telling listeners, since loading a scene is not a change made
  // by the player.
  if (node.Has("value")) slider.SetValueWithoutNotify(node.FloatIn("value", 0, 1));
}

void ReadScrollRect(ui::ScrollRect& scroll, const ContentNode& node, PrefabContext& context) {
  // Asked for without testing for the field first, unlike the slider's parts: content is not
  // treated as optional here.
  context.ResolveComponent<ui::RectTransform>(
      node, "content", [&scroll](ui::RectTransform& r) { scroll.SetContent(&r); });
  scroll.SetHorizontal(node.Bool("horizontal", scroll.horizontal()));
  scroll.SetVertical(node.Bool("vertical", scroll.vertical()));
  scroll.SetInertia(node.Bool("inertia", scroll.inertia()));
  if (node.Has("decelerationRate")) {
    scroll.SetDecelerationRate(node.FloatIn("decelerationRate", 0, 1));
  }
}

}  // namespace

// The strings are what content files write as the component's type, so renaming one means changing
// the content that uses it.
void RegisterUiComponents(engine::ComponentRegistry& registry) {
  registry.Register<ui::Canvas>("Canvas",
                                [](ui::Canvas& canvas, const ContentNode& node, PrefabContext&) {
                                  // A canvas without the field gets order 0 explicitly, not
                                  // whatever the component started with.
                                  canvas.SetSortingOrder(node.Int("sortingOrder", 0));
                                });
  // These three have nothing to configure, so they are registered by name alone.
  registry.RegisterWithoutFields<ui::GraphicRaycaster>("GraphicRaycaster");
  registry.RegisterWithoutFields<ui::EventSystem>("EventSystem");
  registry.RegisterWithoutFields<ui::PlayAreaSurface>("PlayAreaSurface");
  registry.Register<ui::RectTransform>("RectTransform", &ReadRect);
  registry.Register<ui::Image>("Image", &ReadImage);
  registry.Register<ui::Text>("Text", &ReadText);
  registry.Register<ui::Button>("Button", &ReadButton);
  registry.Register<ui::Slider>("Slider", &ReadSlider);
  registry.Register<ui::ScrollRect>("ScrollRect", &ReadScrollRect);
}

}  // namespace tl
