// torqueloop: the game in a window, or headless under a script for automation.
// Errors in authored content or a script end the program with a message and a non-zero exit;
// they are caught here, once, at the boundary that can report them.
#include <CLI/CLI.hpp>
#include <charconv>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "boot/DataFolderLock.h"
#include "boot/Game.h"
#include "boot/ScriptRunner.h"
#include "economy/ProgressTransfer.h"
#include "engine/ContentError.h"
#include "platform/DataPaths.h"
#include "platform/HeadlessFrontEnd.h"
#include "platform/Renderer.h"
#include "platform/WindowFrontEnd.h"

namespace {

// An empty string means the option was not given. Only dataDir is optional, so that an empty
// --data-dir can be told from a missing one and refused. The seed stays text until ParseSeed has
// read all of it.
struct CommandLine {
  bool headless = false;
  std::string script;
  std::string dump;
  std::optional<std::string> dataDir;
  std::string contentDir;
  std::string remoteConfig;
  std::string seed;
  std::string screenshot;
  long long frames = 0;
  std::string exportSave;
  std::string importSave;
};

// Runs the game until the player quits, the screenshot is taken, the frame budget of a headless
// run is spent or the script ends.
int Run(tl::Game& game, platform::FrontEnd& frontEnd, const CommandLine& args,
        const std::optional<std::vector<tl::ScriptRunner::Line>>& script) {
  engine::World& world = game.world();
  // Headless and scripted runs advance by the same constant time each frame, so what happens does
  // not depend on how fast the machine is. Otherwise each frame covers the time measured for the
  // one before it.
  const bool fixedSteps = args.headless || !args.script.empty();
  double delta = tl::Game::kHeadlessFrameSeconds;
  bool quit = false;
  // One whole frame, shared by the script runner and the loops below. It returns false when the
  // run must stop, and leaves `quit` set if the player was the reason, so later loops can tell
  // that from a finished screenshot.
  auto step = [&] {
    quit = !frontEnd.PumpEvents(world);
    if (quit) return false;
    game.Frame(delta);
    frontEnd.Draw(world);
    frontEnd.Present();
    // A back press with nothing left to close: the frame's saves are already committed.
    quit = world.quitRequested();
    if (quit) return false;
    // The wait happens with fixed steps too; only its measured length is then ignored.
    const double measured = frontEnd.WaitForNextFrame();
    if (!fixedSteps) delta = measured;
    return !frontEnd.screenshotDone();
  };

  if (!args.screenshot.empty()) {
    // --frames defaults to 0, so --screenshot alone asks for the picture after 1 frame, while
    // --frames 90 asks for it after 90.
    frontEnd.ScreenshotAfterFrames(args.screenshot, static_cast<int>(std::max(1LL, args.frames)));
  }
  game.Start();
  int result = 0;
  if (script) {
    std::optional<std::filesystem::path> dump;
    if (!args.dump.empty()) dump = args.dump;
    // Draws the world as it stands, without a Frame call, so a picture taken in the middle of a
    // script does not move game time.
    auto screenshot = [&](const std::string& pngPath) {
      frontEnd.Draw(world);
      const bool saved = frontEnd.SaveScreenshot(pngPath);
      frontEnd.Present();
      return saved;
    };
    result = tl::ScriptRunner(game, args.script, *script, dump, step, screenshot).Run();
  } else if (args.headless) {
    // The count is tested before the step, so --frames 0 plays nothing and --frames 3 plays three
    // frames unless a step stops the run earlier.
    for (long long i = 0; i < args.frames && step(); ++i) {
    }
  }
  // A screenshot asked for after the script's last frame still gets its frame.
  if (!args.headless && (args.script.empty() || !args.screenshot.empty())) {
    // `quit` is tested first because a script may have ended on a quit, and another step would
    // then play on. With no screenshot asked for, a plain window run stays here until the player
    // quits.
    while (!quit && !frontEnd.screenshotDone() && step()) {
    }
  }
  game.Quit();
  // A failed screenshot makes the exit code 1 even when the script itself succeeded.
  if (frontEnd.screenshotFailed()) return 1;
  return result;
}

// A seed is a whole number from 0 to 2^64 - 1, written in decimal; anything else is refused
// rather than wrapped or cut to fit.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  // from_chars stops at the first character it cannot use and still reports success, so the end
  // must be compared too: "12x" gives 12 with `end` at the x, and is refused. A minus sign or a
  // value past 64 bits comes back as an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return seed;
}

// The authored leagues' names in order, as the game scene lists them: a code's league index is
// checked against them and named by them.
std::vector<std::string> LeagueNames(const std::filesystem::path& contentDir) {
  // Paths are relative to the content folder. A file that cannot be opened is a ContentError,
  // while malformed JSON throws the parser's own exception, which main's general handler reports.
  auto read = [&](const std::filesystem::path& file) {
    std::ifstream in(contentDir / file);
    if (!in) throw engine::ContentError((contentDir / file).string(), "", "cannot be read");
    return nlohmann::json::parse(in);
  };
  constexpr const char* kServices = "scenes/develop/race_services.json";
  const nlohmann::json services = read(kServices);
  for (const nlohmann::json& object : services.value("children", nlohmann::json::array())) {
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
      // Only the direct children of the scene's root are searched, and the first match decides.
      // Each entry of its list is the path of another file, which holds the league's name.
      if (component.value("type", "") != "LeagueControlService") continue;
      std::vector<std::string> names;
      for (const nlohmann::json& file : component.at("allLeagues")) {
        names.push_back(read(file.get<std::string>()).at("nameLeague").get<std::string>());
      }
      return names;
    }
  }
  throw engine::ContentError((contentDir / kServices).string(), "LeagueControlService",
                             "the league list is missing");
}

// --export-save and --import-save: the save code in a file, for moving progress by hand.
int TransferSave(const CommandLine& args, const std::filesystem::path& dataDir) {
  // A game playing on the folder would write its own copy of the progress over an import.
  const tl::DataFolderLock lock(dataDir);
  // The lock is declared before the store and the transfer, so it is released after both are gone,
  // whichever return is taken.
  if (lock.IsHeldElsewhere()) {
    std::cerr << "torqueloop: " << dataDir.string()
              << ": the game is running on this data folder; close it first\n";
    return 1;
  }
  std::vector<std::string> reports;
  auto store = engine::Preferences::Open(dataDir / "prefs.sqlite", reports);
  for (const std::string& report : reports) std::cerr << "torqueloop: " << report << "\n";
  tl::ProgressTransfer transfer(*store, dataDir, LeagueNames(args.contentDir));
  // main calls this only when one of the two options is set, and the parser refuses both together,
  // so past this branch importSave is not empty.
  if (!args.exportSave.empty()) {
    const std::string code = transfer.Export();
    std::ofstream out(args.exportSave, std::ios::binary | std::ios::trunc);
    out << code << "\n";
    // Buffered text may fail only when it reaches the disk, so it is flushed before the check;
    // otherwise success could be reported for a file that was not fully written.
    out.flush();
    if (!out) {
      std::cerr << "torqueloop: cannot write the save code to " << args.exportSave << "\n";
      return 1;
    }
    std::cout << "save code of " << transfer.Describe(transfer.Summarise(store->AllValues()))
              << " written to " << args.exportSave << " (" << code.size() << " characters)\n";
    return 0;
  }
  std::ifstream in(args.importSave, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // This catches a file that could not be opened. An empty file sets the failure on `text`
  // instead, so it passes here and Inspect is given an empty string.
  if (!in) {
    std::cerr << "torqueloop: cannot read the save code in " << args.importSave << "\n";
    return 1;
  }
  const tl::ProgressTransfer::Inspected inspected = transfer.Inspect(text.str());
  if (!inspected.values) {
    std::cerr << "torqueloop: " << args.importSave << ": this code cannot be loaded, it is "
              << inspected.problem << "; the saved progress is unchanged\n";
    return 1;
  }
  std::string problem;
  if (!transfer.Replace(*inspected.values, problem)) {
    std::cerr << "torqueloop: " << problem << "\n";
    return 1;
  }
  std::cout << "loaded " << transfer.Describe(inspected.summary)
            << "; the progress it replaced is kept in " << transfer.KeptAsidePath().string()
            << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Torque Loop: drift, race, upgrade."};
  app.set_version_flag("--version", std::string("torqueloop ") + TORQUE_VERSION);
  CommandLine args;
  app.add_flag("--headless", args.headless, "Run without a window, GL or sound, 1/30 s a frame");
  app.add_option("--script", args.script, "Run the game under this automation script");
  app.add_option("--dump", args.dump, "Write the script's snapshots to this file, one per line");
  app.add_option("--data-dir", args.dataDir,
                 "Where saved progress lives (default: "
                 "$XDG_DATA_HOME/torqueloop)");
  app.add_option("--content", args.contentDir,
                 "The content tree to play (default: the one installed with the game)");
  app.add_option("--remote-config", args.remoteConfig, "Remote configuration file for the ads");
  // The validator returns an empty string to accept and a message to refuse, so a bad seed ends
  // the run during parsing.
  app.add_option("--seed", args.seed, "Make every random draw repeatable (0 to 2^64 - 1)")
      ->check([](const std::string& text) {
        return ParseSeed(text) ? "" : "a seed is a whole number from 0 to 18446744073709551615";
      });
  app.add_option("--screenshot", args.screenshot, "Write the frame drawn after --frames as PNG");
  app.add_option("--frames", args.frames, "Frames to run (headless) or before the screenshot")
      ->check(CLI::Range(0LL, tl::ScriptStep::kMaxFrames));
  auto* exportSave = app.add_option("--export-save", args.exportSave,
                                    "Write the saved progress as a save code to this file, then "
                                    "quit");
  app.add_option("--import-save", args.importSave,
                 "Replace the saved progress with the save code in this file, then quit (the "
                 "progress it replaces is kept aside)")
      ->excludes(exportSave);
  // The macro returns from main by itself on a parse error, and also after printing --help or
  // --version.
  CLI11_PARSE(app, argc, argv);

  if (args.dataDir && args.dataDir->empty()) {
    std::cerr << "torqueloop: --data-dir needs a folder; it was given an empty name\n";
    return 1;
  }
  // A broken line is found before the game starts, not after the steps above it have played.
  std::optional<std::vector<tl::ScriptRunner::Line>> script;
  if (!args.script.empty()) {
    try {
      script = tl::ScriptRunner::Read(args.script);
    } catch (const tl::ScriptError& e) {
      std::cerr << e.what() << "\n";
      return 1;
    }
  }

  // Not finding the installed data is no error yet: a headless run with --content does without it.
  // The message is kept for the places that do need it.
  std::string locateError;
  const auto installed =
      platform::DataPaths::Locate(platform::DataPaths::RunningExecutable(), &locateError);
  if (args.contentDir.empty()) {
    if (!installed) {
      std::cerr << "torqueloop: " << locateError << "\n";
      return 1;
    }
    args.contentDir = installed->content.string();
  }

  try {
    const std::filesystem::path dataDir =
        args.dataDir ? std::filesystem::path(*args.dataDir) : tl::DefaultDataDir();
    // A transfer returns before any Game is built, so no window opens and nothing is played.
    if (!args.exportSave.empty() || !args.importSave.empty()) return TransferSave(args, dataDir);
    tl::GameOptions options;
    options.contentDir = args.contentDir;
    options.dataDir = dataDir;
    if (!args.seed.empty()) options.seed = ParseSeed(args.seed);
    if (!args.remoteConfig.empty()) options.remoteConfig = args.remoteConfig;
    options.headless = args.headless;
    tl::Game game(options);

    if (args.headless) {
      platform::HeadlessFrontEnd frontEnd;
      return Run(game, frontEnd, args, script);
    }
    platform::WindowFrontEnd::Options windowOptions;
    if (!installed) {
      std::cerr << "torqueloop: no sprites to draw with: " << locateError << "\n";
      return 1;
    }
    // The sprites come from the installed art even when --content names another tree, which is why
    // a window needs `installed` in both cases.
    windowOptions.paths = platform::Renderer::Paths::For(args.contentDir, installed->art);
    std::string error;
    auto frontEnd = platform::WindowFrontEnd::Create(windowOptions, &error);
    if (!frontEnd) {
      std::cerr << "torqueloop: cannot open the window: " << error << "\n";
      return 1;
    }
    return Run(game, *frontEnd, args, script);
  } catch (const engine::ContentError& e) {
    std::cerr << "torqueloop: broken content: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "torqueloop: " << e.what() << "\n";
    return 1;
  }
}
