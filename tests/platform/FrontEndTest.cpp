/*
 * Drives the window front end and its headless counterpart through the steps of a game loop:
 * PumpEvents hands SDL's events to the world, Frame advances it, Draw and Present show it. The
 * window tests share one window, so a test that resizes it or goes full screen brings the old size
 * back at its end. The Debug sink is global too and is cleared after use. Without a display the
 * window tests skip; the headless one needs none.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <string>

#include "DemoScene.h"
#include "RenderTestWindow.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "platform/HeadlessFrontEnd.h"

namespace {

class WindowFrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frontEnd = demo::RenderTestWindow::Get();
    // A skip in SetUp keeps the test body from running, so the bodies use frontEnd without a null
    // check.
    if (!frontEnd) GTEST_SKIP() << "no display";
    // SDL's queue outlives a test, so whatever an earlier one left there is drained before the
    // body pushes its own events.
    frontEnd->PumpEvents(world);
  }

  // SDL copies the event into its queue, so a local will do. Nothing reaches the world before the
  // next PumpEvents.
  void Push(SDL_Event event) { SDL_PushEvent(&event); }

  platform::WindowFrontEnd* frontEnd = nullptr;
  engine::World world;
};

TEST_F(WindowFrontEndTest, MouseAndFingerFeedPointerZeroFromTheBottomLeft) {
  EXPECT_EQ(engine::Screen::width(), frontEnd->window().drawableWidth());
  EXPECT_EQ(engine::Screen::height(), frontEnd->window().drawableHeight());
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 100;
  down.button.y = 200;
  Push(down);
  ASSERT_TRUE(frontEnd->PumpEvents(world));
  world.Frame(1.0 / 30);
  EXPECT_TRUE(world.pointer().wentDown());
  // SDL gives mouse positions in window points, 540 across here. A drawable 1080 pixels wide makes
  // the scale 2, so x 100 becomes pixel 200; y also flips, because SDL counts from the top.
  const float scale = static_cast<float>(frontEnd->window().drawableWidth()) / 540.0f;
  EXPECT_FLOAT_EQ(world.pointer().position().x, 100 * scale);
  EXPECT_FLOAT_EQ(world.pointer().position().y, frontEnd->window().drawableHeight() - 200 * scale);

  // A second finger while the mouse holds pointer 0 changes nothing.
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Push(finger);
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  Push(up);
  frontEnd->PumpEvents(world);
  world.Frame(1.0 / 30);
  EXPECT_TRUE(world.pointer().wentUp());

  // The same finger event that was ignored above takes pointer 0 now that the mouse has let go.
  Push(finger);
  frontEnd->PumpEvents(world);
  world.Frame(1.0 / 30);
  EXPECT_TRUE(world.pointer().wentDown());
  // Finger positions are fractions of the window from the top left, so 0.25 from the top is 0.75
  // of the height from the bottom.
  EXPECT_FLOAT_EQ(world.pointer().position().y, frontEnd->window().drawableHeight() * 0.75f);
  finger.type = SDL_FINGERUP;
  Push(finger);
  frontEnd->PumpEvents(world);
  world.Frame(1.0 / 30);
  EXPECT_TRUE(world.pointer().wentUp());
}

TEST_F(WindowFrontEndTest, ScreenshotAfterFramesWritesThatFrameAsPng) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "torque_screenshot_test.png").string();
  // A picture left by an earlier run would let the load below succeed without a new one.
  std::filesystem::remove(path);
  // With a count of 3, two rounds of Draw and Present leave the shot pending and the third writes
  // it.
  frontEnd->ScreenshotAfterFrames(path, 3);
  for (int i = 0; i < 2; ++i) {
    world.Frame(1.0 / 30);
    frontEnd->Draw(world);
    frontEnd->Present();
    EXPECT_FALSE(frontEnd->screenshotDone());
  }
  world.Frame(1.0 / 30);
  frontEnd->Draw(world);
  frontEnd->Present();
  EXPECT_TRUE(frontEnd->screenshotDone());
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << path;
  stbi_image_free(pixels);
  EXPECT_EQ(width, frontEnd->window().drawableWidth());
  EXPECT_EQ(height, frontEnd->window().drawableHeight());

  std::string message;
  // The sink refers to the local message, so it must be cleared before the test returns. Each new
  // line overwrites the last one.
  engine::Debug::SetSink([&](engine::LogLevel, const std::string& m) { message = m; });
  EXPECT_FALSE(frontEnd->SaveScreenshot(path)) << "nothing drawn since the last Present";
  EXPECT_FALSE(frontEnd->SaveScreenshot("/no/such/folder/shot.png"));
  engine::Debug::SetSink({});
  EXPECT_NE(message.find("/no/such/folder/shot.png"), std::string::npos);
}

// Resizes the test window and waits for the front end to see it.
void ResizeTo(platform::WindowFrontEnd& frontEnd, engine::World& world, int width, int height) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
  int w = 0, h = 0;
  // Tries for about half a second, then returns without an error, so callers check the size
  // themselves. The pump comes before the comparison so that the front end has handled its events
  // when the loop ends.
  for (int i = 0; i < 50; ++i) {
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
    frontEnd.PumpEvents(world);
    if (w == width && h == height) break;
    SDL_Delay(10);
  }
}

TEST_F(WindowFrontEndTest, AWideWindowShowsThePortraitCanvasBetweenBlackBars) {
  demo::DemoScene scene;
  ResizeTo(*frontEnd, scene.world, 1000, 600);
  const platform::Viewport area = frontEnd->window().playArea();
  const int drawableWidth = frontEnd->window().drawableWidth();
  const int drawableHeight = frontEnd->window().drawableHeight();
  ASSERT_GT(drawableWidth, drawableHeight) << "the window did not widen";
  EXPECT_EQ(area.height, drawableHeight);
  // At one pixel per point, 600 * 9 / 16 gives a play area 337 wide, with (1000 - 337) / 2 = 331
  // black pixels to its left.
  EXPECT_EQ(area.width, drawableHeight * 9 / 16);
  EXPECT_EQ(area.x, (drawableWidth - area.width) / 2);
  EXPECT_EQ(engine::Screen::width(), area.width) << "the game lays out the portrait canvas";
  EXPECT_EQ(engine::Screen::height(), area.height);

  scene.world.Frame(1.0 / 30);
  frontEnd->Draw(scene.world);
  // Read before Present, because the back buffer's content is undefined after a swap. The whole
  // drawable is read, not just the play area, to get the bars as well.
  const auto whole = platform::Screenshot::Read({0, 0, drawableWidth, drawableHeight});
  frontEnd->Present();
  // Sums red, green and blue of an RGBA pixel and leaves out alpha, so 0 means pure black.
  auto brightness = [&](int x, int y) {
    const size_t at = (static_cast<size_t>(y) * drawableWidth + x) * 4;
    return whole[at] + whole[at + 1] + whole[at + 2];
  };
  for (int y : {10, drawableHeight / 2, drawableHeight - 10}) {
    EXPECT_EQ(brightness(area.x / 2, y), 0) << "left bar, row " << y;
    // Half a bar's width past the play area's right edge falls inside the right bar.
    EXPECT_EQ(brightness(area.x + area.width + area.x / 2, y), 0) << "right bar, row " << y;
    EXPECT_GT(brightness(area.x + area.width / 2, y), 0) << "the scene, row " << y;
  }
  ResizeTo(*frontEnd, scene.world, demo::RenderTestWindow::kWidth, demo::RenderTestWindow::kHeight);
  EXPECT_EQ(engine::Screen::width(), frontEnd->window().drawableWidth());
}

TEST_F(WindowFrontEndTest, F11SwitchesToALetterboxedFullScreenAndBack) {
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  // The window manager resizes in its own time.
  auto pumpUntilDrawableIs = [&](int width, int height) {
    // Gives up after 100 rounds of 10 ms, about a second, and leaves the failure to the caller.
    for (int i = 0; i < 100; ++i) {
      frontEnd->PumpEvents(world);
      if (frontEnd->window().drawableWidth() == width &&
          frontEnd->window().drawableHeight() == height) {
        return true;
      }
      SDL_Delay(10);
    }
    return false;
  };
  SDL_DisplayMode desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
  Push(f11);
  ASSERT_TRUE(pumpUntilDrawableIs(desktop.w, desktop.h));
  EXPECT_TRUE(frontEnd->window().isFullScreen());
  // A 1920 x 1080 desktop gives a play area 1080 * 9 / 16 = 607 wide. A desktop no wider than 9:16
  // has no bars, so its width is not checked.
  if (desktop.w > desktop.h * 9 / 16) {
    EXPECT_EQ(engine::Screen::width(), desktop.h * 9 / 16) << "portrait, between bars";
  }
  EXPECT_EQ(engine::Screen::height(), desktop.h);

  Push(f11);
  EXPECT_TRUE(pumpUntilDrawableIs(demo::RenderTestWindow::kWidth, demo::RenderTestWindow::kHeight));
  EXPECT_FALSE(frontEnd->window().isFullScreen());
  EXPECT_EQ(engine::Screen::width(), demo::RenderTestWindow::kWidth);
}

TEST_F(WindowFrontEndTest, ResizingKeepsTheScreenAtThePlayAreaSize) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 400, 700);
  // Waits at most 20 rounds of 10 ms for the height to leave its old value; the checks then go by
  // the size the window reports.
  for (int i = 0; i < 20 && engine::Screen::height() == demo::RenderTestWindow::kHeight; ++i) {
    SDL_Delay(10);
    frontEnd->PumpEvents(world);
  }
  // In 400 x 700 pixels the play area is 700 * 9 / 16 = 393 wide, a little less than the drawable,
  // hence the comparison with playArea.
  EXPECT_EQ(engine::Screen::width(), frontEnd->window().playArea().width);
  EXPECT_EQ(engine::Screen::height(), frontEnd->window().drawableHeight());
  EXPECT_LT(engine::Screen::height(), demo::RenderTestWindow::kHeight);
  world.Frame(1.0 / 30);
  frontEnd->Draw(world);
  const auto pixels =
      platform::Screenshot::Read({0, 0, engine::Screen::width(), engine::Screen::height()});
  frontEnd->Present();
  EXPECT_EQ(pixels.size(),
            static_cast<size_t>(engine::Screen::width()) * engine::Screen::height() * 4);
  SDL_SetWindowSize(window, demo::RenderTestWindow::kWidth, demo::RenderTestWindow::kHeight);
  for (int i = 0; i < 20 && engine::Screen::height() != demo::RenderTestWindow::kHeight; ++i) {
    SDL_Delay(10);
    frontEnd->PumpEvents(world);
  }
  EXPECT_EQ(engine::Screen::height(), demo::RenderTestWindow::kHeight);
}

TEST_F(WindowFrontEndTest, QuitRequestsEndThePump) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(frontEnd->PumpEvents(world));
}

TEST(HeadlessFrontEndTest, StepsAtAThirtiethNeverDrawsAndCountsFrames) {
  platform::HeadlessFrontEnd headless;
  engine::World world;
  EXPECT_EQ(engine::Screen::width(), 1080);
  EXPECT_EQ(engine::Screen::height(), 1920);
  EXPECT_TRUE(headless.PumpEvents(world));
  EXPECT_DOUBLE_EQ(headless.WaitForNextFrame(), 1.0 / 30);
  // The countdown runs on Present alone: the first call leaves the shot pending and the second
  // ends it, though nothing was drawn.
  headless.ScreenshotAfterFrames("/tmp/never.png", 2);
  headless.Present();
  EXPECT_FALSE(headless.screenshotDone());
  // Swallows whatever the second Present logs, to keep it out of the test output.
  engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
  headless.Present();
  engine::Debug::SetSink({});
  EXPECT_TRUE(headless.screenshotDone()) << "the loop may stop even though no picture exists";
  EXPECT_FALSE(std::filesystem::exists("/tmp/never.png"));
}

}  // namespace
