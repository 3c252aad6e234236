// Cost of the engine's frame loop: an empty scene, and a scene busy with routines and tweens.
#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30;

void BM_EmptySceneFrame(benchmark::State& state) {
  engine::World world;
  for (auto _ : state) world.Frame(kFrameSeconds);
}
BENCHMARK(BM_EmptySceneFrame);

class Spinner : public engine::Behaviour<Spinner> {
 public:
  engine::Routine Spin() {
    for (;;) {
      ++turns;
      co_await engine::NextFrame{};
    }
  }
  long long turns = 0;
};

void BM_ThousandRoutinesFrame(benchmark::State& state) {
  engine::World world;
  auto& spinner = world.CreateGameObject("spinner").AddComponent<Spinner>();
  for (int i = 0; i < 1000; ++i) spinner.StartCoroutine(spinner.Spin());
  for (auto _ : state) world.Frame(kFrameSeconds);
}
BENCHMARK(BM_ThousandRoutinesFrame);

}  // namespace
