/*
 * Presses the consent screen's buttons in a small world and checks what follows: the link handed
 * to the opener, the continue callback and the removal of the screen. The opener is replaced by
 * one that only records links, so no browser starts.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/UiFactory.h"
#include "toolkit/LogCapture.h"
#include "toolkit/ui/UserConsentUI.h"

namespace tl {
namespace {

class UserConsentUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.MakeCurrent();
    UserConsentUI::UseUrlOpener([this](const std::string& link) { opened.push_back(link); });
    screen = &UserConsentUI::Create(engine::ui::CreateCanvas(world));
    world.Frame(1.0 / 30.0);
  }
  // The opener captures this fixture, so it must be dropped before the fixture is destroyed.
  void TearDown() override { UserConsentUI::UseUrlOpener({}); }
  // The named object must exist and carry a Button, since neither lookup is checked for null.
  void Press(const char* name) {
    world.Find(name)->GetComponent<engine::ui::Button>()->onClick.Invoke();
  }

  engine::World world;
  UserConsentUI* screen = nullptr;
  std::vector<std::string> opened;
  testing::LogCapture log;
};

TEST_F(UserConsentUITest, ContinueRunsTheCallbackAndClosesTheScreen) {
  int continued = 0;
  screen->SetUp("https://example.com/privacy", [&] { ++continued; });
  Press("consentPrivacyPolicy");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy"}));
  Press("consentContinue");
  world.Frame(1.0 / 30.0);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(world.Find("userConsent"), nullptr);
}

TEST_F(UserConsentUITest, OnlyWebAddressesAreOpened) {
  screen->SetUp("file:///etc/passwd", {});
  Press("consentPrivacyPolicy");
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(log.Mentions("is not an http or https address"));
}

}  // namespace
}  // namespace tl
