// Keys, the mouse, fingers and game pads as SDL delivers them, turned into pointer 0 and back.
// The pad is SDL's virtual game controller, plugged in and pulled out while the test runs.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/World.h"
#include "platform/InputEvents.h"

namespace {

// The step for each Frame call. A press or release sent before a step reads as Down or Up after
// it, and no longer after the next.
constexpr double kFrame = 1.0 / 30;

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

// x and y are window points from the top left, as SDL reports them, not drawable pixels.
SDL_Event MouseButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// Hands events straight to InputEvents, with no window needed: Send delivers one, Frame lets the
// world take it in, and the global Input then shows the result.
struct InputEventsTest : testing::Test {
  InputEventsTest() {
    // A 1600 x 900 window shown at two pixels per point: a 900-pixel-high drawable of 3200 x 1800
    // whose play area is the centred 1012 x 1800 portrait strip.
    area = platform::Viewport::Letterboxed(3200, 1800);
    input.SetGeometry(area, 3200, 1800, 1600, 900);
  }
  void Send(const SDL_Event& event) { input.Handle(event, world); }
  void Frame() { world.Frame(kFrame); }
  // Tells the state as of the last Frame, so a test steps the world between Send and this.
  bool Held() const { return engine::Input::GetMouseButton(0); }

  engine::World world;
  platform::InputEvents input;
  platform::Viewport area;
};

TEST(Viewport, APortraitPlayAreaSitsBetweenBarsOnlyWhenTheWindowIsWiderThanTheCanvas) {
  const platform::Viewport wide = platform::Viewport::Letterboxed(1920, 1080);
  // 1080 * 9 / 16 is 607.5, cut to a whole 607.
  EXPECT_EQ(wide.width, 607);
  EXPECT_EQ(wide.height, 1080);
  EXPECT_EQ(wide.x, (1920 - 607) / 2);
  // Exactly 9:16, the boundary case, already fills the window without bars.
  const platform::Viewport exact = platform::Viewport::Letterboxed(540, 960);
  EXPECT_EQ(exact.x, 0);
  EXPECT_EQ(exact.width, 540);
  // A window taller than 9:16 is used whole: the height stays 2340 and is not cut to 1920.
  const platform::Viewport tall = platform::Viewport::Letterboxed(1080, 2340);
  EXPECT_EQ(tall.width, 1080);
  EXPECT_EQ(tall.height, 2340);
}

TEST_F(InputEventsTest, SpaceAndEnterHoldPointerZeroOnThePlayAreaAndRepeatsPressOnce) {
  // The keys share one InputEvents, so each round must end with the pointer released, or the next
  // key's press would be ignored.
  for (SDL_Keycode key : {SDLK_SPACE, SDLK_RETURN, SDLK_KP_ENTER}) {
    SCOPED_TRACE(key);
    Send(Key(SDL_KEYDOWN, key));
    Frame();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(engine::Input::IsPlayAreaPress());
    Send(Key(SDL_KEYDOWN, key, true));
    Frame();
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0)) << "a held key's repeats are no new press";
    EXPECT_TRUE(Held());
    Send(Key(SDL_KEYUP, key));
    Frame();
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Held());
  }
}

TEST_F(InputEventsTest, TheFirstSourceOwnsThePointerUntilItLetsGo) {
  Send(Key(SDL_KEYDOWN, SDLK_SPACE));
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 800, 450));
  Send(Key(SDL_KEYDOWN, SDLK_RETURN));
  Frame();
  EXPECT_TRUE(engine::Input::IsPlayAreaPress());
  // Neither of these holds the pointer, so their releases must not end the space bar's press.
  Send(MouseButton(SDL_MOUSEBUTTONUP, 800, 450));
  Send(Key(SDL_KEYUP, SDLK_RETURN));
  Frame();
  EXPECT_TRUE(Held()) << "only the space bar, which pressed, releases";
  Send(Key(SDL_KEYUP, SDLK_SPACE));
  Frame();
  EXPECT_FALSE(Held());

  // The roles swapped: while the mouse holds the pointer, a tap on the space bar neither takes it
  // over nor releases it.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 800, 450));
  Send(Key(SDL_KEYDOWN, SDLK_SPACE));
  Send(Key(SDL_KEYUP, SDLK_SPACE));
  Frame();
  EXPECT_TRUE(Held());
  EXPECT_FALSE(engine::Input::IsPlayAreaPress()) << "the mouse pressed first: a real touch";
}

TEST_F(InputEventsTest, TheMouseIsPlacedInThePlayAreaAndTheBarsBesideItTakeNoPresses) {
  // Window point (800, 225): drawable (1600, 450), play-area x 1600 - 1094, y from the bottom.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 800, 225));
  Frame();
  ASSERT_TRUE(Held());
  EXPECT_EQ(engine::Input::mousePosition().x, 1600.0f - static_cast<float>(area.x));
  EXPECT_EQ(engine::Input::mousePosition().y, 1800.0f - 450.0f);
  Send(MouseButton(SDL_MOUSEBUTTONUP, 800, 225));
  Frame();

  // Window x 100 is drawable x 200, well left of the play area, which starts at 1094.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 450));
  Frame();
  EXPECT_FALSE(Held()) << "a press on the left bar";
  Send(MouseButton(SDL_MOUSEBUTTONUP, 100, 450));
}

TEST_F(InputEventsTest, EscapeIsBackAndF11AsksForFullScreen) {
  Send(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  Frame();
  EXPECT_TRUE(world.quitRequested()) << "nothing handled the back press";
  EXPECT_FALSE(input.TakeFullScreenToggle());
  Send(Key(SDL_KEYDOWN, SDLK_F11));
  // The request waits until it is taken, without a world step, and taking it clears it.
  EXPECT_TRUE(input.TakeFullScreenToggle());
  EXPECT_FALSE(input.TakeFullScreenToggle()) << "one toggle per press";
}

// Delivers what SDL has queued for the pads to `input`.
void PumpPads(platform::InputEvents& input, engine::World& world) {
  // The update turns changed pad state into queued events, including changes to virtual buttons,
  // which would otherwise not show. The loop then empties the queue.
  SDL_GameControllerUpdate();
  SDL_Event event;
  while (SDL_PollEvent(&event)) input.Handle(event, world);
}

TEST_F(InputEventsTest, APadPluggedInWhilePlayingPressesWithAAndGoesBackWithB) {
  // SDL refuses a description without the matching version, and the game controller type makes it
  // report the device as a controller and not as a bare joystick.
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  // Attaching only queues a device event; once InputEvents handles it, the pad counts.
  PumpPads(input, world);
  ASSERT_EQ(input.padCount(), 1);
  // The test's own handle, used to set the virtual buttons and closed before the device is
  // detached.
  SDL_Joystick* joystick = SDL_JoystickOpen(device);
  ASSERT_NE(joystick, nullptr) << SDL_GetError();

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  PumpPads(input, world);
  Frame();
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(engine::Input::IsPlayAreaPress());
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
  PumpPads(input, world);
  Frame();
  EXPECT_FALSE(Held());

  bool closed = false;
  // Returns true on its first call, which claims the back press and so prevents a quit request,
  // and false on later ones.
  const auto panel = world.backAction().Add([&] { return !std::exchange(closed, true); });
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
  PumpPads(input, world);
  Frame();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(world.quitRequested());
  // Not pumped on its own: the next PumpPads delivers this release together with the press of A.
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 0);

  // Pulled out while holding A: the pointer lets go rather than sticking down.
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  PumpPads(input, world);
  Frame();
  ASSERT_TRUE(Held());
  SDL_JoystickClose(joystick);
  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  // Delivers the removal, upon which InputEvents drops the pad and releases the pointer it held.
  PumpPads(input, world);
  Frame();
  EXPECT_FALSE(Held());
  EXPECT_EQ(input.padCount(), 0);
}

}  // namespace
