// Cost of one headless frame of the home screen at rest with every group slid in: a returning
// player after tap to start, the car circling, the three upgrade buttons checking every frame
// whether the wallet holds their price. Target: under 10 µs median.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/ui/Button.h"

namespace {

void BM_HomeScreenFrame(benchmark::State& state) {
  std::string failure;
  auto bench = BenchGame::Start(BenchGame::Scene::kAtRest, "home-bench", &failure);
  if (!bench) return state.SkipWithError(failure.c_str());
  tl::UiController& ui = *bench->world().FindObjectOfType<tl::UiController>();
  if (!ui.upgradesPanel->activeInHierarchy() || !ui.sideRewardsPanel->activeInHierarchy() ||
      !ui.settingButton->gameObject().activeInHierarchy()) {
    return state.SkipWithError("a home-screen group is not shown");
  }
  for (auto _ : state) bench->Step();
}
BENCHMARK(BM_HomeScreenFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
