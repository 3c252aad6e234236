// Cost of a busy frame: 1,000 routines waiting a frame at a time and 1,000 running tweens.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30;
constexpr int kCount = 1000;

class Ticker : public engine::Behaviour<Ticker> {
 public:
  // Never returns: each resumption adds one tick, then suspends until the next frame, so the
  // number of running routines stays constant while measuring.
  engine::Routine Tick() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
  long long ticks = 0;
};

void BM_ThousandRoutinesAndTweensFrame(benchmark::State& state) {
  engine::World world;
  auto& ticker = world.CreateGameObject("ticker").AddComponent<Ticker>();
  // All the routines run on one component and share its counter, so a frame that resumes each once
  // adds 1,000 ticks.
  for (int i = 0; i < kCount; ++i) ticker.StartCoroutine(ticker.Tick());
  std::array<float, kCount> values{};
  for (float& value : values) {
    // Long enough never to finish while measured.
    engine::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1,
                              1e9f);
  }
  for (auto _ : state) world.Frame(kFrameSeconds);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_ThousandRoutinesAndTweensFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Calls the tween update directly instead of World::Frame, which leaves the rest of the frame's
// work out of the figure.
void BM_ThousandTweensFrame(benchmark::State& state) {
  engine::World world;
  std::array<float, kCount> values{};
  for (float& value : values) {
    // The lambdas hold references into the array, so it must outlive the last update. At 1/30 s a
    // step, 1e9 s takes about 3e10 updates.
    engine::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1,
                              1e9f);
  }
  for (auto _ : state) world.tweens().Update(kFrameSeconds, kFrameSeconds);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_ThousandTweensFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
