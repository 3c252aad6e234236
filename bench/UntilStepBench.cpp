// A scripted run that waits with "until": each frame the game steps, then the one value the
// step tests is read (SnapshotValue, as ScriptRunner does), on the home screen at rest of a
// returning player. One figure per kind of path: a game number, a UI element, a saved key.
// Target: at least 20,000 frames a second headless (frames_per_second).
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "boot/Snapshot.h"

namespace {

void BM_UntilStepFrames(benchmark::State& state, const char* path) {
  std::string failure;
  auto bench = BenchGame::Start(BenchGame::Scene::kAtRest, "until-bench", &failure);
  if (!bench) return state.SkipWithError(failure.c_str());
  if (!tl::SnapshotValue(bench->game(), path)) return state.SkipWithError("the path leads nowhere");
  for (auto _ : state) {
    benchmark::DoNotOptimize(tl::SnapshotValue(bench->game(), path));
    bench->Step();
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_UntilStepFrames, game, "game.money.real")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_UntilStepFrames, ui, "ui.tapToStart.active")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_UntilStepFrames, prefs, "prefs.isTutorial")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
