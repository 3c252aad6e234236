// A home-screen-like UI over the whole canvas, built from the shipped sprites: the wallet bar,
// the upgrade buttons with prices, the rev gauge with its needle and the tap-to-start label.
// Render tests and benchmarks draw it on top of the drift arena.
#pragma once

#include <string>

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace demo {

// Builds the elements as children of one canvas root and returns that root. The layout is in fixed
// canvas units from the bottom left, with x 540 as the middle, so it suits a canvas 1080 wide.
inline engine::GameObject& BuildHomeScreenUi(engine::World& world) {
  auto& root = world.CreateGameObject("Canvas");
  root.SetLayer(engine::Layers::kUI);
  root.AddComponent<engine::ui::Canvas>();
  root.AddComponent<engine::ui::RectTransform>();
  auto element = [&](const std::string& name, glm::vec2 centre,
                     glm::vec2 size) -> engine::GameObject& {
    auto& object = world.CreateGameObject(name, &root);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    // Both anchors sit on the parent's lower left corner, which makes the position a plain offset
    // from there and keeps the size from stretching with the parent.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition(centre);
    rect.SetSize(size);
    return object;
  };
  auto image = [&](const std::string& name, const std::string& sprite, glm::vec2 centre,
                   glm::vec2 size) -> engine::ui::Image& {
    auto& i = element(name, centre, size).AddComponent<engine::ui::Image>();
    i.SetSprite(sprite);
    return i;
  };
  auto label = [&](const std::string& name, const std::string& text, glm::vec2 centre,
                   glm::vec2 size, float fontSize) {
    auto& t = element(name, centre, size).AddComponent<engine::ui::Text>();
    t.SetText(text);
    t.SetFontSize(fontSize);
    return &t;
  };
  image("WalletPanel", "panel", {540, 1800}, {1000, 160}).SetColor({0.15f, 0.2f, 0.35f, 0.85f});
  image("Coin", "coin", {140, 1800}, {110, 110});
  label("Money", "<color=#ffd23a>12.5K</color>", {420, 1800}, {420, 120}, 72);
  image("Nitro", "nitro", {760, 1800}, {110, 110});
  label("NitroCount", "3", {880, 1800}, {140, 120}, 72);
  image("Gauge", "gauge", {540, 1240}, {520, 520}).SetPreserveAspect(true);
  auto& needle = image("Needle", "needle", {540, 1240}, {64, 256});
  // The needle turns about its hub, near the bottom of the picture.
  needle.gameObject().GetComponent<engine::ui::RectTransform>()->SetPivot({0.5f, 0.125f});
  needle.gameObject().transform().SetLocalEulerAngles({0, 0, -35});
  auto& limiter = image("LimiterBar", "bar", {540, 900}, {800, 70});
  limiter.SetColor({1, 0.45f, 0.1f, 1});
  limiter.SetType(engine::ui::Image::Type::Filled);
  // A partial amount, so that a cut-off image is drawn as well as whole ones.
  limiter.SetFillAmount(0.6f);
  label("TapToStart", "TAP TO <color=#ffd23a>START</color>", {540, 700}, {1000, 140}, 96);
  // Entry i of both arrays describes one button, so they must stay the same length as the loop's
  // count.
  const char* buttons[] = {"button_green", "button_orange", "button_blue"};
  const char* titles[] = {"POWER", "INCOME", "TIRES"};
  for (int i = 0; i < 3; ++i) {
    // The centres are 200, 540 and 880. Buttons 320 wide leave gaps of 20 and span 40 to 1040, in
    // line with the wallet panel.
    const float x = 200 + 340.0f * static_cast<float>(i);
    // The button covers y 266 to 394, which holds both the title at 350 and the price at 300; the
    // star at 400 straddles its top edge. The title as prefix keeps the object names distinct, as
    // in POWERButton and INCOMEButton.
    image(std::string(titles[i]) + "Button", buttons[i], {x, 330}, {320, 128});
    label(std::string(titles[i]) + "Title", titles[i], {x, 350}, {300, 60}, 44);
    label(std::string(titles[i]) + "Price", "<color=#ffd23a>$</color> 250", {x, 300}, {300, 50},
          38);
    image(std::string(titles[i]) + "Star", "star", {x + 120, 400}, {70, 70});
  }
  image("DragButtonPanel", "panel", {540, 120}, {700, 150}).SetColor({1, 1, 1, 0.95f});
  label("DragLabel", "<color=#1f8ff0>DRAG RACE</color>", {540, 120}, {680, 120}, 80);
  image("Lock", "lock", {910, 120}, {100, 100});
  image("Loading", "wheel", {980, 1600}, {120, 120});
  return root;
}

}  // namespace demo
