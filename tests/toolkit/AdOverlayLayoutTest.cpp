/*
 * Checks what each element of the test ad overlay shows as an ad runs, without building any UI
 * objects. The layout is loaded once in SetUp, and its elements are evaluated against the ad
 * service's current state at every query, so the same name gives different answers as time is
 * advanced.
 */
#include <gtest/gtest.h>

#include "toolkit/ToolkitFixture.h"
#include "toolkit/ui/AdOverlayLayout.h"

namespace tl {
namespace {

class AdOverlayLayoutTest : public testing::ToolkitFixture {
 protected:
  void SetUp() override {
    ToolkitFixture::SetUp();
    Start();
    // Gives the service time to start and have ads ready before a test asks for one.
    RunSeconds(1);
    layout = AdOverlayLayout::Load(environment.contentRoot);
    ASSERT_TRUE(layout);
  }
  AdOverlayLayout::State Show(const std::string& name) {
    for (const auto& element : layout->elements()) {
      if (element.name == name) return AdOverlayLayout::Evaluate(element, ads(), false);
    }
    ADD_FAILURE() << "no element " << name;
    // An unknown name fails the test but still returns a default state, so the remaining checks
    // run.
    return {};
  }
  std::optional<AdOverlayLayout> layout;
};

TEST_F(AdOverlayLayoutTest, RewardedAdCountsDownOffersAnEarlyCloseThenAFullOne) {
  EXPECT_FALSE(Show("adOverlay").active);
  EXPECT_TRUE(Show("adBanner").active);
  EXPECT_EQ(Show("adBanner").colour, glm::vec4(0, 0, 0, 1));
  ToluToolKit::Instance().adManager()->ShowRewardedAd("end_screen_reward", {}, {});
  RunSeconds(0.5);
  EXPECT_TRUE(Show("adOverlay").active);
  EXPECT_TRUE(Show("adOverlayRewardedLabel").active);
  EXPECT_FALSE(Show("adOverlayInterstitialLabel").active);
  EXPECT_EQ(Show("adOverlayPlacement").text, "Placement: end_screen_reward");
  // Half a second has passed and the label still reads 3, so the time left is not rounded down.
  // After 2.6 seconds more, 3.1 in all, the countdown is over.
  EXPECT_EQ(Show("adOverlayCountdown").text, "Reward in 3");
  EXPECT_TRUE(Show("adOverlaySkipButton").active);
  EXPECT_FALSE(Show("adOverlayCloseButton").active);
  RunSeconds(2.6);
  EXPECT_FALSE(Show("adOverlayCountdown").active);
  EXPECT_TRUE(Show("adOverlayRewardEarned").active);
  EXPECT_FALSE(Show("adOverlaySkipButton").active);
  EXPECT_TRUE(Show("adOverlayCloseButton").active);
}

TEST_F(AdOverlayLayoutTest, InterstitialCanBeClosedAtOnce) {
  // Goes straight to the ad service, past the manager with its limits and offer share.
  ads().ShowInterstitial("test-inter-0a1b2c3d", "open_tuning");
  EXPECT_TRUE(Show("adOverlayInterstitialLabel").active);
  EXPECT_TRUE(Show("adOverlayCloseButton").active);
  EXPECT_FALSE(Show("adOverlaySkipButton").active);
  EXPECT_FALSE(Show("adOverlayCountdown").active);
}

TEST_F(AdOverlayLayoutTest, BrokenLayoutIsReportedByFileAndField) {
  // Overwrites the file only after SetUp has loaded the good one. The error names the path to the
  // bad field, here the `kind` of element 0.
  WriteFile(environment.contentRoot / AdOverlayLayout::kFile,
            R"({"elements": [{"name": "a", "parent": "", "kind": "circle"}]})");
  EXPECT_FALSE(AdOverlayLayout::Load(environment.contentRoot));
  EXPECT_TRUE(log.Mentions("AdOverlay.json: elements[0].kind"));
}

}  // namespace
}  // namespace tl
