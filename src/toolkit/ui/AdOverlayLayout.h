// The look of the local test advertisements, as authored data (content/toolkit/AdOverlay.json):
// each element's kind, parent, anchors, position, size, colour, font size and text, and when it
// shows. Evaluate turns the ad service's state into what each element shows this frame, so the
// view only copies values into UI objects and the rules stay testable without a renderer.
#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/local/LocalAdService.h"

namespace tl {

class AdOverlayLayout {
 public:
  enum class Kind { Image, Text, Button };
  // Any: an ad is open; Counting: a rewarded ad not yet watched to the end; Earned: watched to
  // the end; Closable: an interstitial, or an earned rewarded ad; Loading: a rewarded ad was
  // asked for a moment ago and none was ready.
  enum class Shows { Any, Interstitial, Rewarded, Counting, Earned, Closable, Banner, Loading };
  enum class Action { None, Close, Click };

  struct Element {
    std::string name;
    std::string parent;  // "" for the canvas
    Kind kind = Kind::Image;
    Shows shows = Shows::Any;
    Action action = Action::None;
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 position{0};
    glm::vec2 size{0};
    glm::vec4 colour{1};
    bool bannerColour = false;  // takes the banner's background colour
    int fontSize = 40;
    std::string text;  // {placement} and {seconds} are filled in
  };

  struct State {
    bool active = false;
    std::string text;
    glm::vec4 colour{1};
  };

  static constexpr const char* kFile = "toolkit/AdOverlay.json";

  // Reads the layout under the content folder; a broken file is reported (naming the file and
  // the field) and gives nothing, and the ads then run without being drawn.
  static std::optional<AdOverlayLayout> Load(const std::filesystem::path& contentRoot);

  const std::vector<Element>& elements() const { return _elements; }
  // `loading`: a rewarded request found no advertisement within the last kLoadingSeconds.
  static State Evaluate(const Element& element, const LocalAdService& ads, bool loading);
  static constexpr float kLoadingSeconds = 2;

 private:
  std::vector<Element> _elements;
};

}  // namespace tl
