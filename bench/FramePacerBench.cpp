// The frame pacer alone, as an idle window's main thread meets it: the share of a core the
// waiting costs (target: under 2 %) and the frame rate it holds over a minute (30 ± 0.5 fps).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "platform/FramePacer.h"

namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_FramePacerIdle(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0)) * platform::FramePacer::FramesPerSecond();
  for (auto _ : state) {
    platform::FramePacer pacer;
    const double cpuBefore = ThreadCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) pacer.WaitForNextFrame();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    state.counters["fps"] = frames / wall;
    state.counters["core_percent"] = 100 * (ThreadCpuSeconds() - cpuBefore) / wall;
  }
}
BENCHMARK(BM_FramePacerIdle)
    ->ArgName("seconds")
    ->Arg(60)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
