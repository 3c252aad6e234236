/*
 * Plays a seeded game and checks that drawing only the changed parts gives the same pixels as
 * drawing whole frames. Each game frame is stepped once, drawn by three renderers into their own
 * offscreen targets and read back; the two that keep their last frame are compared with the one
 * that keeps none. The test goes from loading through the home screen, a drift and a popup, and
 * counts partly drawn frames so that a match reached by redrawing everything does not pass.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestWindow.h"
#include "boot/Game.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "home/UiController.h"
#include "platform/OffscreenTarget.h"
#include "platform/Renderer.h"
#include "platform/Screenshot.h"
#include "support/SavedGame.h"

namespace {

using platform::Renderer;

constexpr int kWidth = demo::RenderTestWindow::kWidth;
constexpr int kHeight = demo::RenderTestWindow::kHeight;

// The game as a returning player sees it, drawn each frame whole and by two renderers that draw
// only what changed over their last frame: one kept in its target, one kept offscreen.
class KeptFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Also provides the graphics context that the renderers and targets below need.
    frontEnd_ = demo::RenderTestWindow::Get();
    if (!frontEnd_) GTEST_SKIP() << "no display";
    std::string error;
    const auto paths = Renderer::Paths::ForContent(TORQUE_CONTENT_DIR);
    // The order matters: Play treats index 2, the renderer that keeps nothing, as the reference
    // for the first two.
    for (auto kept : {Renderer::KeptFrame::kInTarget, Renderer::KeptFrame::kOffscreen,
                      Renderer::KeptFrame::kNone}) {
      Drawn drawn;
      drawn.renderer = Renderer::Create(frontEnd_->window().isGles(), paths,
                                        platform::SpriteAtlas::StartDecoding(paths.art), &error);
      ASSERT_TRUE(drawn.renderer) << error;
      drawn.renderer->SetKeptFrame(kept);
      drawn.target = platform::OffscreenTarget::Create(kWidth, kHeight, &error);
      ASSERT_TRUE(drawn.target) << error;
      drawn_.push_back(std::move(drawn));
    }

    // The process id keeps simultaneous runs apart; anything left under that name is removed
    // before the save is written.
    data_ =
        std::filesystem::temp_directory_path() / ("kept-frames-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(data_);
    testing_support::SaveFinishedTutorial(data_);
    tl::GameOptions options;
    options.contentDir = TORQUE_CONTENT_DIR;
    options.dataDir = data_;
    options.seed = 1;
    game_ = std::make_unique<tl::Game>(options);
    game_->Start();
  }
  void TearDown() override {
    // The game goes before its data directory. This also runs after a skipped SetUp, when the game
    // is null and the path empty, and then has nothing to remove.
    game_.reset();
    std::filesystem::remove_all(data_);
  }

  engine::World& world() { return game_->world(); }

  // Runs `frames` frames, drawing each both ways; every pixel must match.
  void Play(int frames, const std::string& what) {
    const platform::Viewport area{0, 0, kWidth, kHeight};
    for (int i = 0; i < frames; ++i) {
      // The world advances once per pass, so all three draws below see the same state.
      game_->Frame(tl::Game::kHeadlessFrameSeconds);
      std::vector<std::uint8_t> pixels[3];
      for (size_t k = 0; k < drawn_.size(); ++k) {
        drawn_[k].target->Bind();
        drawn_[k].renderer->Draw(world(), area);
        pixels[k] = platform::Screenshot::Read(area);
      }
      platform::OffscreenTarget::Unbind();
      for (size_t k = 0; k < 2; ++k) {
        size_t differing = 0;
        // Adds 1 for each differing byte, so a failure reports how many colour bytes are off.
        for (size_t p = 0; p < pixels[2].size(); ++p) differing += pixels[k][p] != pixels[2][p];
        ASSERT_EQ(differing, 0u) << what << ", frame " << i << ": "
                                 << (k == 0 ? "kept in the target" : "kept offscreen");
      }
      // A whole frame is 540 x 960 = 518400 pixels, and fewer redrawn means a partial frame. Only
      // the renderer that keeps its frame in the target is counted.
      if (drawn_[0].renderer->redrawnPixels() < static_cast<long long>(kWidth) * kHeight) {
        ++partialFrames_;
      }
    }
  }

  struct Drawn {
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<platform::OffscreenTarget> target;
  };

  // Borrowed; the static in RenderTestWindow owns it.
  platform::WindowFrontEnd* frontEnd_ = nullptr;
  std::vector<Drawn> drawn_;  // kept in the target, kept offscreen, whole
  std::filesystem::path data_;
  std::unique_ptr<tl::Game> game_;
  int partialFrames_ = 0;
};

TEST_F(KeptFramesTest, AHomeScreenSessionDrawnInPartsMatchesWholeFramesPixelForPixel) {
  Play(1, "the first frame");
  // Allows up to 300 frames of loading, each compared too, and ends as soon as the controller
  // exists.
  for (int frame = 0; frame < 300 && !world().FindObjectOfType<tl::UiController>(); ++frame) {
    Play(1, "loading");
  }
  auto* controller = world().FindObjectOfType<tl::UiController>();
  ASSERT_NE(controller, nullptr);
  Play(10, "the home screen before tap to start");
  controller->TapToStart();
  Play(70, "the groups sliding in, then at rest");
  // Taken here so that the last check counts the drift, the slowdown and the popup alone: more
  // than 100 of those 255 frames must be partial.
  const int beforeDrift = partialFrames_;
  EXPECT_GT(beforeDrift, 20) << "a still home screen is drawn in parts";

  const glm::vec2 offUi{engine::Screen::width() / 2.0f, engine::Screen::height() * 0.66f};
  // The pointer stays down through the next 150 frames, until QueueUp ends the drift.
  world().pointer().QueueDown(offUi);
  Play(150, "drifting: the car, smoke, skid marks, coins and labels");
  world().pointer().QueueUp(offUi);
  Play(60, "the car slowing after the drift");
  controller->ShowCloseNextLeaguePopUp();
  Play(45, "the locked-league popup");
  EXPECT_GT(partialFrames_, beforeDrift + 100) << "drifting under a still camera is drawn in parts";
}

}  // namespace
