/*
 * Steps the loading cover, the strip clamper and the pulsing button frame by frame in a bare
 * World, without booting the game. The fixtures share a base that owns the world and advances it
 * by a fixed frame, so the tests count time in frames, 32 to the second. A test sets a state, runs
 * frames and reads the transforms back. The last one loads a JSON prefab instead, and checks that
 * the names in it become pointers to components.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "boot/GameComponents.h"
#include "engine/ContentLoader.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/AnimationButton.h"
#include "home/ContentClamper.h"
#include "shared/LoadingScreenService.h"
#include "support/TempDir.h"

namespace {

// 1/32 s is exact in binary, so a second is exactly 32 frames.
constexpr double kFrame = 1.0 / 32;

// The dot of two unit quaternions is the cosine of half the angle between them, hence the factor
// 2. The absolute value is there because q and -q are the same rotation, and the cap at 1 because
// rounding above it would make acos return NaN. The result has no sign, so a direction of turn
// needs its own check.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
  const float dot = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2 * std::acos(dot));
}

struct Screens : testing::Test {
  engine::World world;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
};

// Members initialise from top to bottom, so the cover must stay above the wheel and the service
// that are built on it. The constructor leaves the cover hidden, so a test sees it active only
// after a show.
struct LoadingCover : Screens {
  engine::GameObject& cover = world.CreateGameObject("LoadingScreen");
  engine::ui::Image& wheel = cover.CreateChild("Wheel").AddComponent<engine::ui::Image>();
  tl::LoadingScreenService& loading = cover.AddComponent<tl::LoadingScreenService>();

  LoadingCover() {
    loading.wheelImage = &wheel;
    cover.SetActive(false);
    Frames(1);
  }
  float WheelTurn() const {
    return DegreesBetween(wheel.transform().rotation(), glm::quat(1, 0, 0, 0));
  }
};

TEST_F(LoadingCover, ShownAndToldToHideItStaysOneSecondWithTheWheelTurningClockwise) {
  loading.ShowLoadingScreen();
  loading.StartHideLoadingScreenRoutine();
  EXPECT_TRUE(cover.activeSelf());
  EXPECT_NEAR(WheelTurn(), 1, 1e-3) << "the first turn comes with the show";
  Frames(9);
  EXPECT_NEAR(WheelTurn(), 10, 1e-3);
  // WheelTurn gives no direction, so clockwise is checked against -10 degrees about z.
  EXPECT_LT(DegreesBetween(wheel.transform().rotation(), engine::Quaternion::Euler(0, 0, -10)),
            1e-3f);
  // 9 + 22 = 31 frames, one short of the second.
  Frames(22);
  EXPECT_TRUE(cover.activeSelf());
  Frames(1);  // one second of game time
  EXPECT_FALSE(cover.activeSelf());
  const glm::quat stopped = wheel.transform().rotation();
  // Activated by hand, without a show, the wheel must stay still: the hide ended its spin.
  cover.SetActive(true);
  Frames(3);
  EXPECT_EQ(wheel.transform().rotation(), stopped);
}

TEST_F(LoadingCover, ShowingTwiceSpinsTwiceAsFastUntilTheCoverHides) {
  // Each show turns the wheel one degree at once and one more per frame: 2 x (1 + 4) = 10, where a
  // single show would give 5.
  loading.ShowLoadingScreen();
  loading.ShowLoadingScreen();
  Frames(4);
  EXPECT_NEAR(WheelTurn(), 10, 1e-3);
  loading.StartHideLoadingScreenRoutine();
  Frames(32);
  EXPECT_FALSE(cover.activeSelf());
}

TEST_F(LoadingCover, WhileTheGameIsPausedTheCoverStays) {
  engine::Time::SetTimeScale(0);
  loading.ShowLoadingScreen();
  loading.StartHideLoadingScreenRoutine();
  // Three seconds' worth of frames add no game time at scale 0, so the one-second wait has not
  // advanced.
  Frames(96);
  EXPECT_TRUE(cover.activeSelf());
  // The time scale is static and outlives this fixture's world, so later tests depend on it going
  // back to 1.
  engine::Time::SetTimeScale(1);
  Frames(32);
  EXPECT_FALSE(cover.activeSelf());
}

struct Clamper : Screens {
  engine::GameObject& strip = world.CreateGameObject("TuningBar");
  engine::ui::RectTransform& content =
      strip.CreateChild("Content").AddComponent<engine::ui::RectTransform>();
  // Must stay below strip and content, which AddClamper uses.
  tl::ContentClamper& clamper = AddClamper();

  // Added while the strip is hidden, so that the clamp starts with its reference in place.
  tl::ContentClamper& AddClamper() {
    strip.SetActive(false);
    auto& added = strip.AddComponent<tl::ContentClamper>();
    added.contentRectTransform = &content;
    strip.SetActive(true);
    return added;
  }
};

// x is held to -700..1600 with both ends allowed, and y must come through unchanged.
TEST_F(Clamper, TheStripIsPutBackWithinItsBoundsOnTheNextFrame) {
  struct Case {
    float x;
    float clamped;
  };
  for (const Case& c :
       {Case{-900, -700}, Case{1700, 1600}, Case{-700, -700}, Case{1600, 1600}, Case{250, 250}}) {
    content.SetAnchoredPosition({c.x, 42});
    Frames(1);
    EXPECT_EQ(content.anchoredPosition(), glm::vec2(c.clamped, 42)) << c.x;
  }
}

TEST_F(Clamper, DisabledItLetsTheStripGoAndTheDefaultIsTheRightBound) {
  clamper.SetEnabled(false);
  content.SetAnchoredPosition({-900, 5});
  Frames(2);
  EXPECT_EQ(content.anchoredPosition().x, -900);
  // Works while the component is disabled, and moves x only: y stays 5.
  clamper.SetDefaultValue();
  EXPECT_EQ(content.anchoredPosition(), glm::vec2(1600, 5));
  clamper.SetEnabled(true);
  content.SetAnchoredPosition({-900, 5});
  Frames(1);
  EXPECT_EQ(content.anchoredPosition().x, -700);
}

struct Pulse : Screens {
  engine::GameObject& button = world.CreateGameObject("Button");
  tl::AnimationButton& pulse = button.AddComponent<tl::AnimationButton>();
  float Scale() const { return button.transform().localScale().x; }
};

TEST_F(Pulse, TheButtonGrowsByATenthInASecondAndShrinksBackInTheNext) {
  Frames(16);
  // Half a second in, a steady growth would stand at exactly 1.05; the scale must already be past
  // it.
  EXPECT_GT(Scale(), 1.05f);
  EXPECT_LT(Scale(), 1.1f);
  Frames(15);
  EXPECT_NEAR(Scale(), 1.1f, 1e-3);
  Frames(32);
  EXPECT_NEAR(Scale(), 1.0f, 1e-3);
  Frames(32);
  EXPECT_NEAR(Scale(), 1.1f, 1e-3) << "and again";
}

TEST_F(Pulse, DisabledMidGrowItFinishesTheGrowAndRestartsWithAGrowWhenEnabled) {
  Frames(16);
  pulse.SetEnabled(false);
  // Two seconds pass, yet no shrink follows: the grow under way runs to its end and nothing starts
  // after it.
  Frames(64);
  EXPECT_FLOAT_EQ(Scale(), 1.1f);
  pulse.SetEnabled(true);
  Frames(31);
  EXPECT_FLOAT_EQ(Scale(), 1.1f) << "already grown, the first second shows no change";
  Frames(16);
  EXPECT_LT(Scale(), 1.05f);
}

TEST(ScreenWidgetContent, TheCoverAndTheClamperReadTheirReferences) {
  testing_support::TempDir dir;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // loader reads it.
  std::ofstream(dir / "screens.json") << R"({"name": "Canvas", "children": [
      {"name": "LoadingScreen", "components": [{"type": "LoadingScreenService", "wheelImage": "Wheel"}],
       "children": [{"name": "Wheel", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
      {"name": "TuningBar", "components": [{"type": "ContentClamper", "contentRectTransform": "Strip"},
                                           {"type": "AnimationButton"}],
       "children": [{"name": "Strip", "components": [{"type": "RectTransform"}]}]}]})";
  engine::ComponentRegistry registry;
  tl::RegisterGameComponents(registry);
  engine::ContentLoader content(dir.path());
  engine::PrefabLoader prefabs(content, registry);
  auto screens = prefabs.LoadTemplate("screens.json");
  const auto& loading =
      *screens->FindChild("LoadingScreen")->GetComponent<tl::LoadingScreenService>();
  EXPECT_EQ(loading.wheelImage, screens->FindChild("Wheel")->GetComponent<engine::ui::Image>());
  const auto& clamper = *screens->FindChild("TuningBar")->GetComponent<tl::ContentClamper>();
  EXPECT_EQ(clamper.contentRectTransform,
            screens->FindChild("Strip")->GetComponent<engine::ui::RectTransform>());
  EXPECT_NE(screens->FindChild("TuningBar")->GetComponent<tl::AnimationButton>(), nullptr);
}

}  // namespace
