// Cost of one headless frame of the home screen while the car drifts: the whole game scene,
// after tap to start, with a finger held off the UI. Target: under 30 µs median.
#include <benchmark/benchmark.h>

#include "BenchGame.h"

namespace {

void BM_DriftingHomeScreenFrame(benchmark::State& state) {
  std::string failure;
  auto bench = BenchGame::Start(BenchGame::Scene::kDrifting, "drift-bench", &failure);
  if (!bench) return state.SkipWithError(failure.c_str());
  for (auto _ : state) bench->Step();
  failure = bench->SceneLeft();
  if (!failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(BM_DriftingHomeScreenFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
