/*
 * Draws small canvases through the window front end and reads pixels back to check fills, tints,
 * stacking, rotation, fading overlays and coloured text. SetUp builds the world and its canvas,
 * Add hangs a widget under that canvas in canvas units, and Fraction turns a canvas point into the
 * frame fraction that Frame::At takes. The tests draw again after each change without advancing
 * the world, so two frames differ by what the test set in between.
 */
#include <gtest/gtest.h>

#include "RenderTestWindow.h"
#include "engine/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using demo::Frame;

// A camera-less world (the scene draws black) with one canvas.
class UiRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frontEnd = demo::RenderTestWindow::Get();
    if (!frontEnd) GTEST_SKIP() << "no display";
    world.MakeCurrent();
    canvasObject = &world.CreateGameObject("Canvas");
    canvasObject->AddComponent<engine::ui::Canvas>();
    canvasObject->AddComponent<engine::ui::RectTransform>();
    frontEnd->PumpEvents(world);
    world.Frame(1.0 / 30);
  }

  // With both anchors at the parent's lower left corner, positions count from there. A centre of
  // {540, 960} and a size of {800, 120} cover x 140 to 940 and y 900 to 1020.
  template <class G>
  G& Add(const char* name, glm::vec2 centre, glm::vec2 size) {
    auto& object = world.CreateGameObject(name, canvasObject);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition(centre);
    rect.SetSize(size);
    return object.AddComponent<G>();
  }

  // Canvas units to frame fractions from the top left.
  glm::vec2 Fraction(glm::vec2 canvasPoint) const {
    const auto* canvas = canvasObject->GetComponent<engine::ui::Canvas>();
    // Screen pixels count y upwards and frames count it downwards, hence the flip: a point three
    // quarters of the way up the screen becomes 0.25.
    const glm::vec2 pixels = canvas->CanvasToScreen(canvasPoint);
    return {pixels.x / static_cast<float>(engine::Screen::width()),
            1 - pixels.y / static_cast<float>(engine::Screen::height())};
  }

  // Null only when SetUp skips, and then no test body runs.
  platform::WindowFrontEnd* frontEnd = nullptr;
  engine::World world;
  engine::GameObject* canvasObject = nullptr;
};

TEST_F(UiRenderTest, FillAmountShowsOnlyThatShareOfTheImage) {
  auto& bar = Add<engine::ui::Image>("Bar", {540, 960}, {800, 120});
  bar.SetSprite("bar");
  bar.SetColor({0.2f, 0.9f, 0.3f, 1});
  bar.SetType(engine::ui::Image::Type::Filled);
  // The bar covers x 140 to 940 and y 900 to 1020. Half of it ends at x 540 for Horizontal, so 400
  // is shown and 800 hidden, and at y 960 for Vertical, so 930 is shown and 995 hidden.
  const struct {
    engine::ui::Image::FillMethod method;
    glm::vec2 shownPoint;   // inside the filled share
    glm::vec2 hiddenPoint;  // outside it
  } cases[] = {
      {engine::ui::Image::FillMethod::Horizontal, {400, 960}, {800, 960}},
      {engine::ui::Image::FillMethod::Vertical, {540, 930}, {540, 995}},
      // Clockwise from the bottom: the left half fills first.
      {engine::ui::Image::FillMethod::Radial360, {300, 960}, {800, 960}},
  };
  for (const auto& c : cases) {
    bar.SetFillMethod(c.method);
    bar.SetFillAmount(1);
    const Frame full = Frame::Draw(*frontEnd, world);
    bar.SetFillAmount(0.5f);
    const Frame half = Frame::Draw(*frontEnd, world);
    const glm::vec2 shown = Fraction(c.shownPoint), hidden = Fraction(c.hiddenPoint);
    EXPECT_GT(half.At(shown.x, shown.y).g, 0.6f) << static_cast<int>(c.method);
    // The full bar must be green at the hidden point; otherwise darkness there at half fill could
    // just mean that the point misses the bar.
    EXPECT_GT(full.At(hidden.x, hidden.y).g, 0.6f) << static_cast<int>(c.method);
    EXPECT_LT(half.At(hidden.x, hidden.y).g, 0.1f) << static_cast<int>(c.method);
  }
}

TEST_F(UiRenderTest, SpriteTintAlphaRotationAndHierarchyOrder) {
  auto& back = Add<engine::ui::Image>("Back", {540, 960}, {400, 400});
  back.SetColor({1, 0, 0, 1});
  auto& front = Add<engine::ui::Image>("Front", {540, 960}, {200, 200});
  front.SetColor({0, 0, 1, 1});
  // Front covers x 440 to 640 and y 860 to 1060, Back x 340 to 740 and y 760 to 1160. The centre
  // and the corner point therefore lie in both, while the rim point at x 700 lies in Back alone.
  const glm::vec2 centre = Fraction({540, 960}), rim = Fraction({700, 960}),
                  corner = Fraction({630, 1050});
  Frame frame = Frame::Draw(*frontEnd, world);
  EXPECT_GT(frame.At(centre.x, centre.y).b, 0.9f) << "the later sibling is on top";
  EXPECT_GT(frame.At(rim.x, rim.y).r, 0.9f);
  EXPECT_GT(frame.At(corner.x, corner.y).b, 0.9f);

  // The corner point is 90 right and 90 up from the centre, about 127 away. After a turn of 45
  // degrees an edge of Front crosses that diagonal at 100, so Back's red shows there.
  front.gameObject().transform().SetLocalEulerAngles({0, 0, 45});
  frame = Frame::Draw(*frontEnd, world);
  EXPECT_GT(frame.At(corner.x, corner.y).r, 0.9f) << "a turned square leaves its corner";

  front.SetAlpha(0.5f);
  frame = Frame::Draw(*frontEnd, world);
  // Blue at half alpha over opaque red leaves about half of each.
  const glm::vec3 blend = frame.At(centre.x, centre.y);
  EXPECT_NEAR(blend.r, 0.5f, 0.05f);
  EXPECT_NEAR(blend.b, 0.5f, 0.05f);

  back.SetSprite("coin");
  // A white tint leaves the sprite its own colours, and the transparent Front no longer covers it.
  back.SetColor(glm::vec4(1));
  front.SetAlpha(0);
  frame = Frame::Draw(*frontEnd, world);
  const glm::vec3 coin = frame.At(centre.x, centre.y);
  EXPECT_GT(coin.r, 0.8f) << "gold";
  EXPECT_LT(coin.b, 0.4f);
}

TEST_F(UiRenderTest, EffectOverlaysFadeWithSliderAndMissingSpritesAreNamedOnce) {
  auto& overlay = Add<engine::ui::Image>("Overlay", {540, 960}, {600, 600});
  overlay.SetColor({1, 1, 1, 1});
  const glm::vec2 centre = Fraction({540, 960});
  overlay.material().SetFloat("_Slider", 0);
  EXPECT_LT(Frame::Draw(*frontEnd, world).At(centre.x, centre.y).r, 0.05f);
  overlay.material().SetFloat("_Slider", 0.5f);
  // Half of white over the black scene gives about 0.5.
  EXPECT_NEAR(Frame::Draw(*frontEnd, world).At(centre.x, centre.y).r, 0.5f, 0.05f);

  std::vector<std::string> messages;
  engine::Debug::SetSink([&](engine::LogLevel, const std::string& m) { messages.push_back(m); });
  overlay.SetSprite("no_such_picture");
  // The slider still stands at 0.5 from above, which would dim the rectangle to half and miss the
  // 0.95 asked for below.
  overlay.material().SetFloat("_Slider", 1);
  const Frame first = Frame::Draw(*frontEnd, world);
  Frame::Draw(*frontEnd, world);
  // The sink refers to the local `messages`, so it is taken out before the ASSERT below, which may
  // leave the function early.
  engine::Debug::SetSink({});
  ASSERT_EQ(messages.size(), 1u) << "reported once, not every frame";
  EXPECT_NE(messages[0].find("no_such_picture"), std::string::npos);
  EXPECT_GT(first.At(centre.x, centre.y).r, 0.95f) << "drawn as a plain rectangle of its colour";
}

TEST_F(UiRenderTest, AColourTagColoursItsWord) {
  auto& label = Add<engine::ui::Text>("Label", {540, 960}, {1000, 200});
  label.SetFontSize(120);
  label.SetText("<color=#ff2020>RED</color> WHITE");
  const Frame frame = Frame::Draw(*frontEnd, world);
  // Fractions run from the top left: the label's top edge (canvas y 1060) comes first.
  const glm::vec2 a = Fraction({40, 1060}), b = Fraction({1040, 860});
  int red = 0, white = 0, redOnRight = 0;
  const float midX = Fraction({540, 960}).x;
  for (int y = static_cast<int>(a.y * frame.height()); y < static_cast<int>(b.y * frame.height());
       ++y) {
    for (int x = static_cast<int>(a.x * frame.width()); x < static_cast<int>(b.x * frame.width());
         ++x) {
      // The half added to x and y aims at the middle of the pixel instead of its edge.
      const glm::vec3 p = frame.At((x + 0.5f) / frame.width(), (y + 0.5f) / frame.height());
      // The tag's #ff2020 is 1.0 red with about 0.13 green and blue, well within these bounds.
      // Blended pixels at the rim of a letter may count as neither red nor white, so the totals
      // are lower bounds.
      const bool isRed = p.r > 0.8f && p.g < 0.3f && p.b < 0.3f;
      red += isRed;
      white += p.r > 0.9f && p.g > 0.9f && p.b > 0.9f;
      if (isRed && static_cast<float>(x) / frame.width() > midX) ++redOnRight;
    }
  }
  EXPECT_GT(red, 300) << "the tagged word is red";
  EXPECT_GT(white, 300) << "the rest keeps the label's white";
  EXPECT_EQ(redOnRight, 0) << "the first word, on the left, is the red one";
}

}  // namespace
