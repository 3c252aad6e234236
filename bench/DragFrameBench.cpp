// Cost of one headless frame during a drag race: the whole game scene with both cars on the
// strip, the dashboard, bars, speed lines and the finish check running. Target: under 50 µs
// median.
#include <benchmark/benchmark.h>

#include "BenchGame.h"

namespace {

void BM_DragRaceFrame(benchmark::State& state) {
  std::string failure;
  auto bench = BenchGame::Start(BenchGame::Scene::kDragRacing, "drag-bench", &failure);
  if (!bench) return state.SkipWithError(failure.c_str());
  for (auto _ : state) bench->Step();
  failure = bench->SceneLeft();
  if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(BM_DragRaceFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
