// The consent-screen record of the toolkit settings: which screen template to build and the
// privacy-policy address it opens. The start-up flow records consent without the screen.
#pragma once

#include <string>

namespace tl {

class UserConcentSettings {
 public:
  UserConcentSettings() = default;
  UserConcentSettings(std::string userConsentUIPrefab, std::string privacyPolicyLink)
      : _userConsentUIPrefab(std::move(userConsentUIPrefab)),
        _privacyPolicyLink(std::move(privacyPolicyLink)) {}

  const std::string& userConsentUIPrefab() const { return _userConsentUIPrefab; }
  const std::string& privacyPolicyLink() const { return _privacyPolicyLink; }

 private:
  std::string _userConsentUIPrefab;
  std::string _privacyPolicyLink;
};

}  // namespace tl
