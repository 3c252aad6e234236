/*
 * Drives the UI event path on a real scene. Some tests call the canvas's raycaster directly and
 * check which graphics lie under a point. The others queue pointer input and run frames, so that
 * the event system raycasts, finds a handler and sends it presses, drags and clicks. The outcome
 * is read from counters that listeners and small handler components keep. Input takes effect only
 * when a frame runs, so a queued press shows nothing until then.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Slider.h"

namespace {

using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RaycastResult;
using ui_test::UiScene;

// Counts the presses it receives.
class PressCounter : public engine::Behaviour<PressCounter>,
                     public engine::ui::IPointerDownHandler {
 public:
  // Keeps the position as well as the count, so a test can tell where the handler was told the
  // press landed.
  void OnPointerDown(const engine::ui::PointerEventData& data) override {
    ++presses;
    lastPosition = data.position;
  }
  int presses = 0;
  glm::vec2 lastPosition{0};
};

class EventSystemTest : public UiScene {
 protected:
  // Asks the raycaster directly with pointer data made by hand. No input is queued and no frame
  // runs, so the result depends on the layout alone.
  std::vector<RaycastResult> RaycastAt(glm::vec2 canvasPoint) {
    engine::ui::PointerEventData data(&eventSystem);
    data.position = canvas().CanvasToScreen(canvasPoint);
    std::vector<RaycastResult> hits;
    canvasObject.GetComponent<engine::ui::GraphicRaycaster>()->Raycast(data, hits);
    return hits;
  }
  // The button is 200 x 100 around `center`: at (300, 300) it covers x 200..400 and y 250..350.
  // The listener keeps the `clicks` pointer, so the counter must outlive any click on the button.
  Button& MakeButton(const char* name, glm::vec2 center, int* clicks) {
    Button& button = Place(engine::ui::CreateButton(canvasObject, name), center, {200, 100});
    button.onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }
};

TEST_F(EventSystemTest, RaycastListsEveryTargetUnderThePointerTopmostFirst) {
  Image& back = Place(engine::ui::CreateImage(canvasObject, "back"), {500, 500}, {400, 400});
  Image& middle = Place(engine::ui::CreateImage(back.gameObject(), "middle"), {0, 0}, {10, 10});
  // Place anchored it to its parent's bottom-left corner. With the anchors in the middle and the
  // anchored position still (0, 0), it covers 450..550 both ways, which includes the tested point.
  middle.rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});  // the back's centre
  middle.rectTransform()->SetSizeDelta({100, 100});
  Image& front = Place(engine::ui::CreateImage(canvasObject, "front"), {520, 520}, {100, 100});
  // The other images are on the UI layer. A different layer must neither drop this one from the
  // hits nor change its place in the order.
  front.gameObject().SetLayer(engine::Layers::kDefault);
  Image& hidden = Place(engine::ui::CreateImage(canvasObject, "hidden"), {500, 500}, {50, 50});
  // This image and the next both cover the tested point and are created after `front`, so either
  // would head the list if it counted.
  hidden.gameObject().SetActive(false);
  Image& ghost = Place(engine::ui::CreateImage(canvasObject, "ghost"), {500, 500}, {50, 50});
  ghost.SetRaycastTarget(false);

  const auto hits = RaycastAt({505, 505});
  // At (505, 505) the front image (470..570), the middle one (450..550) and the back one
  // (300..700) overlap. A child comes before its parent, and a later sibling before an earlier one
  // with its children.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].graphic, &front);
  EXPECT_EQ(hits[1].graphic, &middle);
  EXPECT_EQ(hits[2].graphic, &back);
  EXPECT_EQ(hits[0].gameObject->layer(), engine::Layers::kDefault);
  EXPECT_EQ(hits[1].gameObject->layer(), engine::Layers::NameToLayer("UI"));
  // A greater depth means nearer to the viewer.
  EXPECT_GT(hits[0].depth, hits[1].depth);
  EXPECT_EQ(RaycastAt({100, 100}).size(), 0u);
}

TEST_F(EventSystemTest, RaycastFollowsRotationAndScale) {
  // A 400 x 40 bar turned upright and doubled: it covers x 500..580, y 100..900.
  Image& bar = Place(engine::ui::CreateImage(canvasObject, "bar"), {540, 500}, {400, 40});
  bar.transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
  bar.transform().SetLocalScale({2, 2, 1});
  // Inside only because of the doubling: turned but not scaled, the bar would end at y 700.
  EXPECT_EQ(RaycastAt({540, 880}).size(), 1u);
  EXPECT_EQ(RaycastAt({575, 120}).size(), 1u);
  // Inside only if the turn were ignored: doubled but lying flat, the bar would span x 140..940.
  EXPECT_EQ(RaycastAt({740, 500}).size(), 0u);
  EXPECT_EQ(RaycastAt({540, 920}).size(), 0u);
  // At zero scale the bar shrinks to a single point, and even that point must not count as a hit.
  bar.transform().SetLocalScale({0, 0, 1});
  EXPECT_EQ(RaycastAt({540, 500}).size(), 0u);
}

TEST_F(EventSystemTest, AButtonClicksOnlyForAPressAndReleaseInsideIt) {
  // The first button covers x 200..400 and y 250..350, so `alsoInside` is still on it, 80 units
  // from the press. `other` is the centre of the second button, and `outside` is on neither.
  const glm::vec2 inside{300, 300}, alsoInside{380, 330}, outside{800, 800}, other{300, 1000};
  const struct {
    const char* name;
    glm::vec2 down, up;
    bool interactable;
    int expected;
  } cases[] = {
      {"press and release inside", inside, alsoInside, true, 1},
      {"press outside, release inside", outside, inside, true, 0},
      {"press inside, release outside", inside, outside, true, 0},
      {"press inside, release on another button", inside, other, true, 0},
      {"not interactable", inside, inside, false, 0},
  };
  // The counters live for one pass only, and the listeners hold pointers to them, so both buttons
  // are destroyed before the pass ends. The next case would also find old buttons in the same
  // places otherwise.
  for (const auto& c : cases) {
    int clicks = 0, otherClicks = 0;
    Button& button = MakeButton("button", inside, &clicks);
    Button& second = MakeButton("second", other, &otherClicks);
    button.SetInteractable(c.interactable);
    Tap(c.down, c.up);
    EXPECT_EQ(clicks, c.expected) << c.name;
    // The second button stays silent even when the release lands on it, because the press did not.
    EXPECT_EQ(otherClicks, 0) << c.name;
    world.Destroy(button.gameObject());
    world.Destroy(second.gameObject());
    world.Frame(kFrame);
  }
}

TEST_F(EventSystemTest, ATapWithinOneFrameClicksAndListenersCanBeRemoved) {
  int clicks = 0;
  Button& button = MakeButton("tapToStart", {540, 960}, &clicks);
  // Both events wait for the same frame, unlike Tap, which runs one frame for the press and
  // another for the release. The click must not depend on a frame passing between them.
  world.pointer().QueueDown({540, 960});
  world.pointer().QueueUp({540, 960});
  world.Frame(kFrame);
  EXPECT_EQ(clicks, 1);
  button.onClick.RemoveAllListeners();
  Tap({540, 960}, {540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AThrowingClickListenerIsReportedAndTheFrameGoesOn) {
  std::vector<std::string> errors;
  // The sink refers to the local `errors`, so it has to be replaced before this test returns.
  engine::Debug::SetSink([&](engine::LogLevel, const std::string& m) { errors.push_back(m); });
  int clicks = 0;
  Button& button = MakeButton("nitroButton", {540, 960}, &clicks);
  // Added after the counting listener, so a count of 1 shows that the earlier listener ran before
  // this one threw.
  button.onClick.AddListener([] { throw std::runtime_error("no nitro"); });
  Tap({540, 960}, {540, 960});
  engine::Debug::SetSink({});
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(errors.size(), 1u);
  // The report has to name the object, since the exception's own text does not say which button
  // failed.
  EXPECT_NE(errors[0].find("nitroButton"), std::string::npos);
  // The exception must not leave the button stuck in its pressed state.
  EXPECT_FALSE(button.isPressed());
}

TEST_F(EventSystemTest, PressesReachTheTopmostGraphicsNearestHandlerAndNothingBelowIt) {
  Image& below = Place(engine::ui::CreateImage(canvasObject, "below"), {500, 500}, {300, 300});
  auto& belowCounter = below.gameObject().AddComponent<PressCounter>();
  Image& panel = Place(engine::ui::CreateImage(canvasObject, "panel"), {500, 500}, {200, 200});
  auto& panelCounter = panel.gameObject().AddComponent<PressCounter>();
  engine::ui::CreateImage(panel.gameObject(), "icon");  // topmost, with no handler of its own
  Down({500, 500});
  // The icon is hit first but handles nothing, so the search climbs to its parent, the panel. It
  // does not go on to `below`, which is a sibling of the panel and not an ancestor.
  EXPECT_EQ(panelCounter.presses, 1);
  // The handler is given a screen position. It equals the canvas point here because the screen is
  // 1080 x 1920.
  EXPECT_EQ(panelCounter.lastPosition, glm::vec2(500, 500));
  EXPECT_EQ(belowCounter.presses, 0);
  Up({500, 500});
  panelCounter.SetEnabled(false);  // the panel still covers what lies below it
  Tap({500, 500}, {500, 500});
  EXPECT_EQ(belowCounter.presses, 0);
  // The panel covers 400..600 and the image below it 350..650, so at (360, 360) only the lower one
  // is hit.
  Tap({360, 360}, {360, 360});
  EXPECT_EQ(belowCounter.presses, 1);
}

TEST_F(EventSystemTest, AnsweringWhetherThePointerIsOverTheUi) {
  Place(engine::ui::CreateImage(canvasObject, "panel"), {200, 200}, {100, 100});
  Move({200, 200});
  // A plain image is enough: the answer depends on a graphic being under the pointer, not on a
  // handler.
  EXPECT_TRUE(eventSystem.IsPointerOverGameObject());
  Move({600, 600});
  EXPECT_FALSE(eventSystem.IsPointerOverGameObject());
  EXPECT_EQ(engine::ui::EventSystem::current(), &eventSystem);
  eventSystem.SetEnabled(false);
  // Disabling is enough to withdraw the event system as the current one; the object itself still
  // exists.
  EXPECT_EQ(engine::ui::EventSystem::current(), nullptr);
}

TEST_F(EventSystemTest, APlayAreaPressNeverPressesTheButtonUnderThePointer) {
  int clicks = 0;
  Button& button = MakeButton("b", {540, 960}, &clicks);
  // Sits on the button's own object to catch a press that never becomes a click, which `clicks`
  // alone would miss.
  PressCounter& counter = button.gameObject().AddComponent<PressCounter>();
  Move({540, 960});
  // The call takes no position. The pointer stays on the button where Move left it, so only the
  // kind of press can keep the button from receiving it.
  world.pointer().QueuePlayAreaDown();
  world.Frame(kFrame);
  // Game code still sees an ordinary mouse press, with IsPlayAreaPress telling the two kinds
  // apart.
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(engine::Input::IsPlayAreaPress());
  EXPECT_FALSE(eventSystem.IsPointerOverGameObject());
  world.pointer().QueueRelease();
  world.Frame(kFrame);
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  EXPECT_FALSE(eventSystem.IsPointerOverGameObject()) << "the release frame is off the UI too";
  EXPECT_EQ(counter.presses, 0);
  EXPECT_EQ(clicks, 0);

  // The next touch is an ordinary one again.
  Tap({540, 960}, {540, 960});
  EXPECT_FALSE(engine::Input::IsPlayAreaPress());
  EXPECT_EQ(counter.presses, 1);
  EXPECT_EQ(clicks, 1);
}

// A tap-anywhere overlay: it stands for the play area.
class TapAnywhere : public engine::Behaviour<TapAnywhere>,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPlayAreaSurface {
 public:
  // Nothing of IPlayAreaSurface is overridden here: deriving from it is what lets a play-area
  // press reach this handler.
  void OnPointerDown(const engine::ui::PointerEventData&) override { ++taps; }
  int taps = 0;
};

TEST_F(EventSystemTest, APlayAreaPressLandsOnASurfaceStandingForThePlayArea) {
  int clicks = 0;
  MakeButton("b", {540, 960}, &clicks);
  Image& overlay =
      Place(engine::ui::CreateImage(canvasObject, "overlay"), {540, 960}, {1080, 1920});
  // The overlay fills the canvas and is created after the button, so it is the topmost graphic at
  // the pointer.
  TapAnywhere& surface = overlay.gameObject().AddComponent<TapAnywhere>();
  Move({540, 960});
  world.pointer().QueuePlayAreaDown();
  world.Frame(kFrame);
  EXPECT_EQ(surface.taps, 1);
  EXPECT_TRUE(eventSystem.IsPointerOverGameObject());
  world.pointer().QueueRelease();
  world.Frame(kFrame);
  EXPECT_EQ(clicks, 0) << "the button under the overlay is covered, as for a touch";

  // The pointer has not moved, so the button is now topmost under it. It is no play-area surface,
  // and the press must pass it by.
  overlay.gameObject().SetActive(false);
  world.pointer().QueuePlayAreaDown();
  world.Frame(kFrame);
  EXPECT_FALSE(eventSystem.IsPointerOverGameObject())
      << "with the overlay gone, the button is passed by";
  world.pointer().QueueRelease();
  world.Frame(kFrame);
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ButtonTintShowsPressedAndDisabled) {
  int clicks = 0;
  Button& button = MakeButton("upgradeButton", {300, 300}, &clicks);
  // The cast is unchecked and relies on CreateButton having made an Image the target graphic.
  auto* image = static_cast<Image*>(button.targetGraphic());
  EXPECT_EQ(image->DrawColor(), glm::vec4(1));
  Down({300, 300});
  EXPECT_EQ(image->tint(), button.colors().pressedColor);
  Up({300, 300});
  EXPECT_EQ(image->tint(), button.colors().normalColor);
  button.SetInteractable(false);
  // The tint changes within SetInteractable, before another frame runs.
  EXPECT_EQ(image->tint(), button.colors().disabledColor);
  Down({300, 300});
  // A press on a disabled button must not replace the disabled colour with the pressed one.
  EXPECT_EQ(image->tint(), button.colors().disabledColor);
}

TEST_F(EventSystemTest, ASliderFollowsThePressAndTheDrag) {
  // 600 wide, centred at x 540: its track runs from 240 to 840.
  auto& slider =
      Place(engine::ui::CreateSlider(canvasObject, "soundSlider"), {540, 400}, {600, 60});
  std::vector<float> values;
  slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
  // The press alone sets the value: (390 - 240) / 600 = 0.25. The first move gives (690 - 240) /
  // 600 = 0.75, and its change in y has no effect.
  Down({390, 400});
  Move({690, 410});
  Move({1000, 410});  // past the end: clamped
  Up({1000, 410});
  // The release repeats the last position, so the value stays at 1 and no fourth notification is
  // sent.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_NEAR(values[0], 0.25f, 1e-5);
  EXPECT_NEAR(values[1], 0.75f, 1e-5);
  EXPECT_EQ(values[2], 1);
  // The value is shown through anchors: the fill ends at that fraction of its parent's width, and
  // the handle stands there.
  EXPECT_EQ(slider.fillRect()->anchorMax().x, 1);
  EXPECT_EQ(slider.handleRect()->anchorMin().x, 1);
  slider.SetValueWithoutNotify(0.5f);
  EXPECT_EQ(values.size(), 3u);
  // Half of the track is 240 + 300 = 540. The fill's right edge moves there although the listener
  // heard nothing.
  EXPECT_NEAR(slider.fillRect()->GetWorldCorners()[2].x, 540, 1e-3);
}

TEST_F(EventSystemTest, AButtonCopiedFromATemplateTintsItsOwnImageAndStartsWithoutListeners) {
  auto prefab = engine::GameObject::CreateTemplate("rewardButton");
  prefab->AddComponent<engine::ui::RectTransform>();
  Image& prefabImage = prefab->AddComponent<Image>();
  Button& prefabButton = prefab->AddComponent<Button>();
  // The reference points into the template. Copying it as it stands would make a pressed copy tint
  // the template's image.
  prefabButton.SetTargetGraphic(&prefabImage);
  int prefabClicks = 0;
  prefabButton.onClick.AddListener([&] { ++prefabClicks; });

  engine::GameObject& copy = world.Instantiate(*prefab, &canvasObject);
  Button& button = *copy.GetComponent<Button>();
  // The reference now leads to the copy's own image.
  EXPECT_EQ(button.targetGraphic(), copy.GetComponent<Image>());
  EXPECT_EQ(button.onClick.ListenerCount(), 0u);
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  // The copy was never placed, so it lies at the centre of the canvas, which is where the tap
  // goes.
  Tap({540, 960}, {540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(prefabClicks, 0);
}

}  // namespace
