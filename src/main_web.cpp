// torqueloop in a phone's browser: the window front end on the page's canvas (web/index.html),
// stepped on the browser's animation frames. The page has fetched the content into /content and
// /art, and loaded /save from IndexedDB, before main runs.
// Supports:
//  [x] WebGL 2 as OpenGL ES 3.0, touch as pointer 0 and the mouse on a desktop browser (Window)
//  [x] the game's 30 fps on any display rate (AnimationFramePacer), drawn less sharply when
//      frames come late (ResolutionGovernor, web/sharpness.js)
//  [x] sound through Web Audio, started by SDL on the first touch
//  [x] the saved progress copied to IndexedDB soon after every frame that committed
//      (web/storage.js); one tab saves, a later one plays without saving, and both that and a
//      failing IndexedDB are shown on screen
//  [x] the page's clipboard, with a text field to copy from or paste into (web/clipboard.js)
//  [x] errors shown on the page, since there is no terminal
//  [x] the snapshot and press targets of the automation interface, for the browser tests
//  [ ] quitting: a page is closed, not quit; the back action (Escape) still closes what is open
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "boot/Game.h"
#include "boot/Snapshot.h"
#include "boot/UiSnapshot.h"
#include "engine/Clipboard.h"
#include "engine/ContentError.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "platform/AnimationFramePacer.h"
#include "platform/FramePacer.h"
#include "platform/Renderer.h"
#include "platform/ResolutionGovernor.h"
#include "platform/WindowFrontEnd.h"

namespace {

EM_JS(bool, CopyToPage, (const char* text),
      { return Module.torqueClipboard.copy(UTF8ToString(text)); });
// The text in memory the caller frees, or null.
EM_JS(char*, ReadFromPage, (), {
  var text = Module.torqueClipboard.read();
  if (!text) return 0;
  var size = lengthBytesUTF8(text) + 1;
  var memory = _malloc(size);
  stringToUTF8(text, memory, size);
  return memory;
});

// The page's clipboard and its text field (web/clipboard.js).
class WebClipboard : public engine::Clipboard {
 public:
  bool SetText(const std::string& text) override { return CopyToPage(text.c_str()); }
  std::optional<std::string> GetText() override {
    char* pasted = ReadFromPage();
    if (!pasted) return {};
    std::string text(pasted);
    std::free(pasted);
    return text;
  }
};

struct WebGame {
  std::unique_ptr<tl::Game> game;
  std::unique_ptr<platform::WindowFrontEnd> frontEnd;
  platform::AnimationFramePacer pacer;
  platform::ResolutionGovernor resolution;
  WebClipboard clipboard;
  double drawnScale = 1;
  unsigned long long savedCommits = 0;
};

// Lives as long as the page: main returns while the animation frames keep the game going.
WebGame* web = nullptr;

EM_JS(void, QueueSave, (), { Module.torqueStorage.saveSoon(); });
EM_JS(bool, IsOpenInAnotherTab, (), { return Module.torqueStorage.openElsewhere(); });
EM_JS(bool, IsStorageFailing, (), { return Module.torqueStorage.failing(); });
EM_JS(void, SetSharpness, (double share), { Module.torqueSetSharpness(share); });
EM_JS(void, ShowFailure, (const char* message), { Module.torqueFail(UTF8ToString(message)); });

EM_BOOL OnAnimationFrame(double nowMs, void*) {
  try {
    const int framesPerSecond = platform::FramePacer::FramesPerSecond();
    const auto delta = web->pacer.OnAnimationFrame(nowMs, framesPerSecond);
    if (!delta) return EM_TRUE;
    web->resolution.OnFrame(static_cast<int>(std::lround(*delta * framesPerSecond)));
    if (web->resolution.scale() != web->drawnScale) {
      web->drawnScale = web->resolution.scale();
      SetSharpness(web->drawnScale);
    }
    web->frontEnd->PumpEvents(web->game->world());
    web->game->preferences().SetMirrorFailing(IsStorageFailing());
    web->game->Frame(*delta);
    web->frontEnd->Draw(web->game->world());
    web->frontEnd->Present();
    const unsigned long long commits = web->game->preferences().CommitCount();
    if (commits != web->savedCommits) {
      web->savedCommits = commits;
      QueueSave();
    }
    return EM_TRUE;
  } catch (const std::exception& e) {
    ShowFailure(e.what());
    return EM_FALSE;
  }
}

}  // namespace

// The page's automation hooks (web/automation.js), answering in JSON text. The text lives until
// the next call.
extern "C" {

// The same snapshot a script's dump writes.
EMSCRIPTEN_KEEPALIVE const char* torque_snapshot() {
  static std::string text;
  text = web ? tl::TakeSnapshot(*web->game, "browser").dump() : "null";
  return text.c_str();
}

// Where a finger would press the named UI element, as fractions of the canvas from its top left,
// or why it cannot be pressed: the same test a script's "press" makes.
EMSCRIPTEN_KEEPALIVE const char* torque_press_target(const char* name) {
  static std::string text;
  if (!web) return "null";
  const tl::PressTarget target = tl::FindPressTarget(web->game->world(), name);
  nlohmann::json answer;
  if (target.problem.empty()) {
    answer["x"] = target.screenPosition.x / static_cast<float>(engine::Screen::width());
    answer["y"] = 1.f - target.screenPosition.y / static_cast<float>(engine::Screen::height());
  } else {
    answer["problem"] = target.problem;
  }
  text = answer.dump();
  return text.c_str();
}

}  // extern "C"

int main() {
  try {
    tl::GameOptions options;
    options.contentDir = "/content";
    options.dataDir = "/save";
    options.headless = false;
    options.openElsewhere = IsOpenInAnotherTab();
    auto game = std::make_unique<tl::Game>(options);

    platform::WindowFrontEnd::Options windowOptions;
    windowOptions.paths = platform::Renderer::Paths::ForContent(options.contentDir);
    windowOptions.paths.art = "/art";
    std::string error;
    auto frontEnd = platform::WindowFrontEnd::Create(windowOptions, &error);
    if (!frontEnd) {
      ShowFailure(("cannot draw the game: " + error).c_str());
      return 1;
    }
    web = new WebGame();
    web->game = std::move(game);
    web->frontEnd = std::move(frontEnd);
    engine::Clipboard::Use(&web->clipboard);
    web->game->Start();
    emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
  } catch (const engine::ContentError& e) {
    ShowFailure((std::string("broken content: ") + e.what()).c_str());
    return 1;
  } catch (const std::exception& e) {
    ShowFailure(e.what());
    return 1;
  }
  return 0;
}
