/*
 * Builds the consent window in code and handles its two buttons. Create makes the objects and
 * stores the button pointers, and SetUp must follow, since until then the buttons have no
 * handlers. Continue ends the screen, while the policy button leaves it open. The address opener
 * is shared by all screens and set separately through UseUrlOpener.
 */
#include "toolkit/ui/UserConsentUI.h"

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "toolkit/core/ToluGamesLoger.h"

namespace tl {
namespace {

// Starts empty, and being a local static it is created on first use, so it can be set before any
// screen exists.
std::function<void(const std::string&)>& Opener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}

bool IsWebAddress(const std::string& link) {
  return link.starts_with("https://") || link.starts_with("http://");
}

engine::ui::Button& MakeButton(engine::GameObject& parent, const char* name, const char* label,
                               glm::vec2 position) {
  engine::ui::Button& button = engine::ui::CreateButton(parent, name);
  button.gameObject().GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(position);
  button.gameObject().GetComponent<engine::ui::RectTransform>()->SetSizeDelta({640, 130});
  button.gameObject().GetComponent<engine::ui::Image>()->SetColor({0.18f, 0.42f, 0.87f, 1});
  engine::ui::Text& text =
      engine::ui::CreateText(button.gameObject(), std::string(name) + "Label", label);
  text.rectTransform()->SetAnchors({0, 0}, {1, 1});
  text.rectTransform()->SetSizeDelta({0, 0});
  text.SetFontSize(44);
  return button;
}

}  // namespace

UserConsentUI& UserConsentUI::Create(engine::GameObject& parent) {
  engine::ui::Image& panel = engine::ui::CreateImage(parent, "userConsent");
  panel.rectTransform()->SetAnchors({0, 0}, {1, 1});
  panel.rectTransform()->SetSizeDelta({0, 0});
  panel.SetColor({0.04f, 0.05f, 0.08f, 0.94f});
  engine::GameObject& window = panel.gameObject();
  engine::ui::Text& title = engine::ui::CreateText(window, "consentTitle", "<b>Your privacy</b>");
  title.rectTransform()->SetAnchoredPosition({0, 420});
  title.rectTransform()->SetSizeDelta({960, 120});
  title.SetFontSize(64);
  engine::ui::Text& body = engine::ui::CreateText(
      window, "consentBody",
      "We use your data to show ads and to learn how the game is played.\nTap Continue to "
      "agree.");
  body.rectTransform()->SetAnchoredPosition({0, 150});
  body.rectTransform()->SetSizeDelta({960, 360});
  body.SetFontSize(40);

  // The component sits on the panel that holds the texts and buttons, so destroying its own game
  // object removes the whole window.
  UserConsentUI& screen = window.AddComponent<UserConsentUI>();
  screen._continue = &MakeButton(window, "consentContinue", "Continue", {0, -250});
  screen._privacyPolicy = &MakeButton(window, "consentPrivacyPolicy", "Privacy policy", {0, -420});
  return screen;
}

// Needs the button pointers that Create fills in. The subscriptions are kept because their
// handlers capture this and have to be disposed of with the screen.
void UserConsentUI::SetUp(std::string link, std::function<void()> callback) {
  _link = std::move(link);
  _callback = std::move(callback);
  _continueClick = _continue->onClick.Subscribe([this] { OnContinuePressed(); });
  _privacyPolicyClick = _privacyPolicy->onClick.Subscribe([this] { OnPrivacyPolicyPressed(); });
}

void UserConsentUI::OnContinuePressed() {
  // The callback runs before the window is destroyed, so the screen still exists while it runs; an
  // empty callback just closes the window.
  if (_callback) {
    _callback();
  }
  world().Destroy(gameObject());
}

void UserConsentUI::OnPrivacyPolicyPressed() {
  if (!IsWebAddress(_link)) {
    ToluGamesLoger::DataError("the privacy-policy address \"" + _link +
                              "\" is not an http or https address; it is not opened");
    return;
  }
  // With no opener set the address is only logged, since calling an empty std::function would
  // throw.
  if (Opener()) {
    Opener()(_link);
  } else {
    ToluGamesLoger::DebugLog("No browser to open " + _link);
  }
}

void UserConsentUI::UseUrlOpener(std::function<void(const std::string&)> opener) {
  Opener() = std::move(opener);
}

// Ends both subscriptions so that no click can reach a destroyed screen through the captured
// pointer.
void UserConsentUI::OnDestroy() {
  _continueClick.Dispose();
  _privacyPolicyClick.Dispose();
}

}  // namespace tl
