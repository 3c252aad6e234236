/*
 * Turns authored data into overlay elements and works out what each one shows in a given frame.
 * Load reads the "elements" array through small checking readers, and a ContentError raised on the
 * way discards the whole layout, not just the faulty element. Evaluate keeps no state: it combines
 * one element with the ad service's open overlay, its banner and the caller's loading flag, and
 * returns a new State. It can therefore be called in any order and as often as needed.
 */
#include "toolkit/ui/AdOverlayLayout.h"

#include <cmath>
#include <map>

#include "engine/Content.h"
#include "toolkit/core/ToluGamesLoger.h"

namespace tl {
namespace {

// Matches the whole string exactly, so "Close" is not accepted for "close". Fail has to leave by
// throwing, because `found` is the end iterator at that point and is read just below.
template <typename Enum>
Enum Choice(const engine::ContentNode& node, const char* field,
            const std::map<std::string, Enum>& choices) {
  const std::string value = node.String(field);
  const auto found = choices.find(value);
  if (found == choices.end()) {
    node.Field(field).Fail("\"" + value + "\" is not one of the known values");
  }
  return found->second;
}

// Takes exactly two numbers: [10] and [1, 2, 3] both fail under the field's own name.
glm::vec2 Pair(const engine::ContentNode& node, const char* field) {
  const std::vector<float> values = node.Floats(field);
  if (values.size() != 2) {
    node.Field(field).Fail("expected [x, y]");
  }
  return {values[0], values[1]};
}

// Fills in the first occurrence only; a text without the token stays as it is.
void Replace(std::string& text, const std::string& token, const std::string& value) {
  const std::size_t at = text.find(token);
  if (at != std::string::npos) {
    text.replace(at, token.size(), value);
  }
}

}  // namespace

std::optional<AdOverlayLayout> AdOverlayLayout::Load(const std::filesystem::path& contentRoot) {
  AdOverlayLayout layout;
  try {
    engine::ContentLoader content(contentRoot);
    for (const engine::ContentNode& node : content.Load(kFile).Array("elements")) {
      Element element;
      element.name = node.String("name");
      element.parent = node.String("parent");
      element.kind = Choice<Kind>(
          node, "kind", {{"image", Kind::Image}, {"text", Kind::Text}, {"button", Kind::Button}});
      element.shows = Choice<Shows>(node, "shows",
                                    {{"any", Shows::Any},
                                     {"interstitial", Shows::Interstitial},
                                     {"rewarded", Shows::Rewarded},
                                     {"counting", Shows::Counting},
                                     {"earned", Shows::Earned},
                                     {"closable", Shows::Closable},
                                     {"banner", Shows::Banner},
                                     {"loading", Shows::Loading}});
      // Only buttons must name an action; images and texts keep Action::None.
      if (element.kind == Kind::Button) {
        element.action =
            Choice<Action>(node, "action", {{"close", Action::Close}, {"click", Action::Click}});
      }
      element.anchorMin = Pair(node, "anchorMin");
      element.anchorMax = Pair(node, "anchorMax");
      element.position = Pair(node, "position");
      element.size = Pair(node, "size");
      // The word "banner" stands in place of a colour. Such an element keeps the default white,
      // which Evaluate returns as long as there is no banner to take a colour from.
      element.bannerColour = node.String("colour", "") == "banner";
      if (!element.bannerColour) {
        element.colour = node.Color("colour");
      }
      // Optional: without the field the element keeps its default size of 40.
      if (node.Has("fontSize")) {
        element.fontSize = node.IntIn("fontSize", 1, 400);
      }
      element.text = node.String("text", "");
      layout._elements.push_back(std::move(element));
    }
  } catch (const engine::ContentError& error) {
    ToluGamesLoger::DataError(std::string(error.what()) + "; test ads are not drawn");
    return std::nullopt;
  }
  return layout;
}

AdOverlayLayout::State AdOverlayLayout::Evaluate(const Element& element, const LocalAdService& ads,
                                                 bool loading) {
  State state;
  state.colour = element.colour;
  const std::optional<LocalAdService::Overlay>& overlay = ads.overlay();
  const bool open = overlay.has_value();
  // Tests `open` first, since an empty overlay must not be dereferenced. The cases below rely on
  // `rewarded` implying an open ad when they read rewardEarned.
  const bool rewarded = open && overlay->format == LocalAdService::Format::Rewarded;
  switch (element.shows) {
    case Shows::Any:
      state.active = open;
      break;
    case Shows::Interstitial:
      state.active = open && !rewarded;
      break;
    case Shows::Rewarded:
      state.active = rewarded;
      break;
    case Shows::Counting:
      state.active = rewarded && !overlay->rewardEarned;
      break;
    case Shows::Earned:
      state.active = rewarded && overlay->rewardEarned;
      break;
    case Shows::Closable:
      // An interstitial can be closed from its first frame, a rewarded ad only once its reward is
      // earned.
      state.active = open && (!rewarded || overlay->rewardEarned);
      break;
    case Shows::Banner:
      state.active = ads.banner() != nullptr && ads.banner()->visible;
      break;
    case Shows::Loading:
      // An ad that opens within the loading time hides the loading line at once.
      state.active = loading && !open;
      break;
  }
  if (element.bannerColour && ads.banner() != nullptr) {
    const float* c = ads.banner()->colour;
    state.colour = {c[0], c[1], c[2], c[3]};
  }
  state.text = element.text;
  // With no ad open there are no values to fill in, so the tokens stay in the text as authored.
  if (open) {
    Replace(state.text, "{placement}", overlay->placement);
    // Rounds up, so 4.2 s left reads "5" and 0.3 s still reads "1"; "0" appears only when no time
    // is left.
    Replace(state.text, "{seconds}",
            std::to_string(static_cast<int>(std::ceil(overlay->remainingSeconds))));
  }
  return state;
}

}  // namespace tl
