// Cost of one headless frame during a drag race: the whole game scene with both cars on the
// strip, the dashboard, bars, speed lines and the finish check running. The finish is moved out
// of reach once the cars are away, so every measured frame is a racing frame. Target: under
// 50 µs median.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "boot/Game.h"
#include "drag/DragRaceController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "progression/LeagueControlService.h"
#include "progression/UiController.h"

namespace {

namespace fs = std::filesystem;

void Run(tl::Game& game, int frames) {
  for (int frame = 0; frame < frames; ++frame) game.Frame(tl::Game::kHeadlessFrameSeconds);
}

void BM_DragRaceFrame(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / ("drag-bench-" + std::to_string(getpid()));
  fs::remove_all(data);
  {
    tl::GameOptions options;
    options.contentDir = TORQUE_CONTENT_DIR;
    options.dataDir = data;
    options.seed = 1;
    tl::Game game(options);
    game.Start();
    engine::World& world = game.world();
    for (int frame = 0; frame < 300 && !world.FindObjectOfType<tl::LeagueControlService>();
         ++frame) {
      Run(game, 1);
    }
    auto* ui = world.FindObjectOfType<tl::UiController>();
    auto* race = world.FindObjectOfType<tl::DragRaceController>();
    if (!ui || !race) {
      state.SkipWithError("the game scene did not load");
      return;
    }
    Run(game, 1);
    ui->TapToStart();
    Run(game, 30);
    ui->StartDragButton();
    Run(game, 60);  // the loading cover lifts
    // The start tap, off the UI, then "3", "2", "1", "Go!".
    const glm::vec2 track{engine::Screen::width() / 2.0f, engine::Screen::height() * 0.5f};
    world.pointer().QueueDown(track);
    Run(game, 1);
    world.pointer().QueueUp(track);
    Run(game, 4 * 30 + 30);
    race->finishLine->SetPosition(race->finishLine->position() + glm::vec3(0, 0, 1e7f));
    nlohmann::json numbers;
    race->WriteSnapshot(numbers);
    if (numbers["drag"]["state"] != "racing") {
      state.SkipWithError("the race did not start");
      return;
    }
    for (auto _ : state) game.Frame(tl::Game::kHeadlessFrameSeconds);
    numbers = {};
    race->WriteSnapshot(numbers);
    if (numbers["drag"]["state"] != "racing") state.SkipWithError("the race ended while measured");
  }
  fs::remove_all(data);
}
BENCHMARK(BM_DragRaceFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
