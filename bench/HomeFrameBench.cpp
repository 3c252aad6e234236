// Cost of one headless frame of the home screen at rest with every group slid in: a returning
// player after tap to start, the car circling, the three upgrade buttons checking every frame
// whether the wallet holds their price. Target: under 10 µs median.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "progression/UiController.h"
#include "screens/TutorialFlags.h"

namespace {

void BM_HomeScreenFrame(benchmark::State& state) {
  auto bench = BenchGame::StartUntil<tl::UiController>("home-bench");
  if (!bench) {
    state.SkipWithError("the game scene did not load");
    return;
  }
  bench->Run(1);
  for (const char* flag : tl::TutorialFlags::All) engine::PlayerPrefs::SetInt(flag, 1);
  tl::UiController& ui = *bench->world().FindObjectOfType<tl::UiController>();
  ui.TapToStart();
  // Every slide has ended (the last boost button's takes 1.6 s).
  bench->Run(60);
  if (!ui.upgradesPanel->activeInHierarchy() || !ui.sideRewardsPanel->activeInHierarchy() ||
      !ui.settingButton->gameObject().activeInHierarchy()) {
    state.SkipWithError("a home-screen group is not shown");
    return;
  }
  for (auto _ : state) bench->Run(1);
}
BENCHMARK(BM_HomeScreenFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
