#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "toolkit/ToolkitFixture.h"
#include "toolkit/ui/AdOverlayView.h"
#include "toolkit/ui/ToolkitDriver.h"

namespace tl {
namespace {

// The toolkit in a running world: the driver steps the services from the frame loop and the
// view shows the test advertisement as UI objects.
class AdOverlayViewTest : public testing::ToolkitFixture {
 protected:
  void SetUp() override {
    ToolkitFixture::SetUp();
    world.MakeCurrent();
    Start();
    ToolkitDriver::Create(world);
    Frames(30);  // the service starts and loads its ads
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(1.0 / 30.0);
  }
  bool Shown(const char* name) { return world.Find(name) != nullptr; }
  void Press(const char* name) {
    engine::GameObject* button = world.Find(name);
    ASSERT_NE(button, nullptr) << name;
    button->GetComponent<engine::ui::Button>()->onClick.Invoke();
  }
  void RequestReward() {
    ToluToolKit::Instance().adManager()->ShowRewardedAd(
        "end_screen_reward", [this] { paid.push_back("reward"); },
        [this] { paid.push_back("closed"); });
  }

  engine::World world;
  std::vector<std::string> paid;
};

TEST_F(AdOverlayViewTest, RewardedAdShowsTheOverlayAndPaysOnlyWhenWatchedToTheEnd) {
  EXPECT_TRUE(Shown("adBanner"));
  EXPECT_FALSE(Shown("adOverlay"));
  RequestReward();
  Frames(2);
  ASSERT_TRUE(Shown("adOverlay"));
  ASSERT_TRUE(Shown("adOverlayCountdown"));
  EXPECT_EQ(world.Find("adOverlayCountdown")->GetComponent<engine::ui::Text>()->text(),
            "Reward in 3");
  EXPECT_FALSE(Shown("adOverlayCloseButton"));
  Press("adOverlaySkipButton");
  Frames(2);
  EXPECT_FALSE(Shown("adOverlay"));
  EXPECT_EQ(paid, (std::vector<std::string>{"closed"}));

  Frames(30);  // the next rewarded ad loads
  RequestReward();
  Frames(100);
  ASSERT_TRUE(Shown("adOverlayRewardEarned"));
  EXPECT_FALSE(Shown("adOverlaySkipButton"));
  Press("adOverlayCloseButton");
  Frames(2);
  EXPECT_EQ(paid, (std::vector<std::string>{"closed", "reward", "closed"}));
}

}  // namespace
}  // namespace tl
