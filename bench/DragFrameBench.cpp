// Cost of one headless frame during a drag race: the whole game scene with both cars on the
// strip, the dashboard, bars, speed lines and the finish check running. The finish is moved out
// of reach once the cars are away, so every measured frame is a racing frame. Target: under
// 50 µs median.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "drag/DragRaceController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "progression/LeagueControlService.h"
#include "progression/UiController.h"

namespace {

void BM_DragRaceFrame(benchmark::State& state) {
  auto bench = BenchGame::StartUntil<tl::LeagueControlService>("drag-bench");
  if (!bench) {
    state.SkipWithError("the game scene did not load");
    return;
  }
  engine::World& world = bench->world();
  auto* ui = world.FindObjectOfType<tl::UiController>();
  auto* race = world.FindObjectOfType<tl::DragRaceController>();
  bench->Run(1);
  ui->TapToStart();
  bench->Run(30);
  ui->StartDragButton();
  bench->Run(60);  // the loading cover lifts
  // The start tap, off the UI, then "3", "2", "1", "Go!".
  const glm::vec2 track{engine::Screen::width() / 2.0f, engine::Screen::height() * 0.5f};
  world.pointer().QueueDown(track);
  bench->Run(1);
  world.pointer().QueueUp(track);
  bench->Run(4 * 30 + 30);
  race->finishLine->SetPosition(race->finishLine->position() + glm::vec3(0, 0, 1e7f));
  nlohmann::json numbers;
  race->WriteSnapshot(numbers);
  if (numbers["drag"]["state"] != "racing") {
    state.SkipWithError("the race did not start");
    return;
  }
  for (auto _ : state) bench->Run(1);
  numbers = {};
  race->WriteSnapshot(numbers);
  if (numbers["drag"]["state"] != "racing") state.SkipWithError("the race ended while measured");
}
BENCHMARK(BM_DragRaceFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
