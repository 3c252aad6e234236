// The consent screen: a window with a continue button and a privacy-policy button. Continuing
// runs the caller's callback and closes the window; the privacy-policy button opens the
// configured address in the system browser. The start-up flow records consent without it, so
// nothing in the game opens it yet; the consent settings name its template and the address.
//
// Only http and https addresses are opened: the address comes from data, and anything else
// (a file, a script, an application scheme) is refused with a message.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace tl {

class UserConsentUI : public engine::Behaviour<UserConsentUI> {
 public:
  UserConsentUI() = default;
  // The screen points at its own buttons, so it is built, never copied.
  UserConsentUI(const UserConsentUI&) = delete;

  // Builds the screen as UI objects under `parent` (named "userConsent", "consentContinue",
  // "consentPrivacyPolicy").
  static UserConsentUI& Create(engine::GameObject& parent);

  void SetUp(std::string link, std::function<void()> callback);
  void OnContinuePressed();
  void OnPrivacyPolicyPressed();

  // How the platform opens an address in the browser; the front end sets it.
  static void UseUrlOpener(std::function<void(const std::string&)> opener);

 protected:
  void OnDestroy() override;

 private:
  engine::ui::Button* _continue = nullptr;
  engine::ui::Button* _privacyPolicy = nullptr;
  std::string _link;
  std::function<void()> _callback;
  engine::Disposable _continueClick;
  engine::Disposable _privacyPolicyClick;
};

}  // namespace tl
