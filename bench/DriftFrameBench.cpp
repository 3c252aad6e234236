// Cost of one headless frame of the home screen while the car drifts: the whole game scene,
// after tap to start, with a finger held off the UI. The limiter is kept empty so the car never
// leaves the drift; coins keep rising and landing as they do in play. Target: under 30 µs median.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "drift/DriftCarController.h"
#include "drift/EngineLimiter.h"
#include "engine/Input.h"
#include "progression/UiController.h"

namespace {

void BM_DriftingHomeScreenFrame(benchmark::State& state) {
  auto bench = BenchGame::StartUntil<tl::DriftCarController>("drift-bench");
  if (!bench) {
    state.SkipWithError("the game scene did not load");
    return;
  }
  engine::World& world = bench->world();
  auto* car = world.FindObjectOfType<tl::DriftCarController>();
  bench->Run(1);
  world.FindObjectOfType<tl::UiController>()->TapToStart();
  auto* limiter = world.FindObjectOfType<tl::EngineLimiter>();
  // Off the UI: the middle of the screen, a third of the way down.
  world.pointer().QueueDown({engine::Screen::width() / 2.0f, engine::Screen::height() * 0.66f});
  bench->Run(90);
  if (!car->GetAcceleratingState()) {
    state.SkipWithError("the car is not drifting");
    return;
  }
  for (auto _ : state) {
    limiter->SetUnlimitedMode();
    bench->Run(1);
  }
  if (!car->GetAcceleratingState()) state.SkipWithError("the car left the drift");
}
BENCHMARK(BM_DriftingHomeScreenFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
