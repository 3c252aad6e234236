// Cost of one headless frame of the home screen while the car drifts: the whole game scene,
// after tap to start, with a finger held off the UI. The limiter is kept empty so the car never
// leaves the drift; coins keep rising and landing as they do in play. Target: under 30 µs median.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "boot/Game.h"
#include "drift/DriftCarController.h"
#include "drift/EngineLimiter.h"
#include "engine/Input.h"
#include "progression/UiController.h"

namespace {

namespace fs = std::filesystem;

void BM_DriftingHomeScreenFrame(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / ("drift-bench-" + std::to_string(getpid()));
  fs::remove_all(data);
  {
    tl::GameOptions options;
    options.contentDir = TORQUE_CONTENT_DIR;
    options.dataDir = data;
    options.seed = 1;
    tl::Game game(options);
    game.Start();
    engine::World& world = game.world();
    tl::DriftCarController* car = nullptr;
    for (int frame = 0; frame < 300 && !car; ++frame) {
      game.Frame(tl::Game::kHeadlessFrameSeconds);
      car = world.FindObjectOfType<tl::DriftCarController>();
    }
    if (!car) {
      state.SkipWithError("the game scene did not load");
      return;
    }
    game.Frame(tl::Game::kHeadlessFrameSeconds);
    world.FindObjectOfType<tl::UiController>()->TapToStart();
    auto* limiter = world.FindObjectOfType<tl::EngineLimiter>();
    // Off the UI: the middle of the screen, a third of the way down.
    world.pointer().QueueDown({engine::Screen::width() / 2.0f, engine::Screen::height() * 0.66f});
    for (int frame = 0; frame < 90; ++frame) game.Frame(tl::Game::kHeadlessFrameSeconds);
    if (!car->GetAcceleratingState()) {
      state.SkipWithError("the car is not drifting");
      return;
    }
    for (auto _ : state) {
      limiter->SetUnlimitedMode();
      game.Frame(tl::Game::kHeadlessFrameSeconds);
    }
    if (!car->GetAcceleratingState()) state.SkipWithError("the car left the drift");
  }
  fs::remove_all(data);
}
BENCHMARK(BM_DriftingHomeScreenFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
