// torqueloop: the game in a window, or headless under a script for automation.
// Errors in authored content or a script end the program with a message and a non-zero exit;
// they are caught here, once, at the boundary that can report them.
#include <CLI/CLI.hpp>
#include <iostream>

#include "boot/Game.h"
#include "boot/ScriptRunner.h"
#include "engine/ContentError.h"

namespace {

struct CommandLine {
  bool headless = false;
  std::string script;
  std::string dump;
  std::string dataDir;
  std::string contentDir = TORQUE_DEFAULT_CONTENT_DIR;
  std::string remoteConfig;
  std::uint64_t seed = 0;
  std::string screenshot;
  long long frames = 0;
};

int RunHeadless(tl::Game& game, const CommandLine& args) {
  game.Start();
  int result = 0;
  if (!args.script.empty()) {
    std::optional<std::filesystem::path> dump;
    if (!args.dump.empty()) dump = args.dump;
    result = tl::ScriptRunner(game, args.script, dump).Run();
  } else {
    for (long long i = 0; i < args.frames; ++i) game.Frame(tl::Game::kHeadlessFrameSeconds);
  }
  game.Quit();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Torque Loop: drift, race, upgrade."};
  CommandLine args;
  app.add_flag("--headless", args.headless, "Run without a window, GL or sound, 1/30 s a frame");
  app.add_option("--script", args.script, "Run the game under this automation script (headless)");
  app.add_option("--dump", args.dump, "Write the script's snapshots to this file, one per line");
  app.add_option("--data-dir", args.dataDir, "Where saved progress lives")->capture_default_str();
  app.add_option("--content", args.contentDir, "The content tree to play")->capture_default_str();
  app.add_option("--remote-config", args.remoteConfig, "Remote configuration file for the ads");
  auto* seedOption = app.add_option("--seed", args.seed, "Make every random draw repeatable");
  app.add_option("--screenshot", args.screenshot, "Write the frame drawn after --frames as PNG");
  app.add_option("--frames", args.frames, "Frames to run (headless) or before the screenshot");
  CLI11_PARSE(app, argc, argv);

  try {
    tl::GameOptions options;
    options.contentDir = args.contentDir;
    options.dataDir = args.dataDir.empty() ? tl::DefaultDataDir() : std::filesystem::path(args.dataDir);
    if (*seedOption) options.seed = args.seed;
    if (!args.remoteConfig.empty()) options.remoteConfig = args.remoteConfig;
    options.headless = args.headless;
    tl::Game game(options);
    if (args.headless) return RunHeadless(game, args);
    std::cerr << "torqueloop: the window front end is not built in yet; use --headless\n";
    return 2;
  } catch (const engine::ContentError& e) {
    std::cerr << "torqueloop: broken content: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "torqueloop: " << e.what() << "\n";
    return 1;
  }
}
