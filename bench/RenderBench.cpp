// Cost of drawing: a frame of the drift arena with the car, its smoke and a full-screen UI at
// 540 x 960 and 1080 x 1920 under Mesa's software rasteriser, start-up to the first drawn frame,
// and the engine-side simulation of the car's effects that headless runs pay for.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "../tests/platform/DemoScene.h"
#include "../tests/platform/HomeScreenUi.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Skidmarks.h"
#include "platform/OffscreenTarget.h"
#include "platform/WindowFrontEnd.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30;

std::unique_ptr<platform::WindowFrontEnd> OpenWindow(std::string* error) {
  platform::WindowFrontEnd::Options options;
  options.paths = platform::Renderer::Paths::ForContent(TORQUE_CONTENT_DIR);
  options.audio = false;
  return platform::WindowFrontEnd::Create(options, error);
}

// The home screen while drifting: smoke from both rear wheels and skid marks being laid.
void StartDrifting(demo::DemoScene& scene) {
  for (const char* name : {"SmokeRight", "SmokeLeft"}) {
    scene.car->FindChild(name)->GetComponent<engine::ParticleSystem>()->Play();
  }
  demo::BuildHomeScreenUi(scene.world);
  for (int i = 0; i < 60; ++i) scene.world.Frame(kFrameSeconds);  // smoke at its steady amount
}

void DriftFrameAt(benchmark::State& state, int width, int height) {
  std::string error;
  auto frontEnd = OpenWindow(&error);
  if (!frontEnd) return state.SkipWithError(error.c_str());
  auto target = platform::OffscreenTarget::Create(width, height, &error);
  if (!target) return state.SkipWithError(error.c_str());
  demo::DemoScene scene;
  StartDrifting(scene);
  auto* marks = scene.world.FindObjectOfType<engine::Skidmarks>();
  engine::Screen::SetSize(width, height);
  target->Bind();
  int last = -1;
  float angle = 0;
  for (auto _ : state) {
    angle += 0.05f;
    last = marks->AddSkidMark({std::cos(angle) * 13, 0, std::sin(angle) * 13}, {0, 1, 0}, 1, last);
    scene.world.Frame(kFrameSeconds);
    frontEnd->renderer().Draw(scene.world, {0, 0, width, height});
    glFinish();  // the rasteriser's work, not just its queueing
  }
  platform::OffscreenTarget::Unbind();
  state.counters["draw_calls"] = frontEnd->renderer().drawCalls();
}

void BM_DriftFrame540x960(benchmark::State& state) { DriftFrameAt(state, 540, 960); }
void BM_DriftFrame1080x1920(benchmark::State& state) { DriftFrameAt(state, 1080, 1920); }
BENCHMARK(BM_DriftFrame540x960)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DriftFrame1080x1920)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupToFirstDrawnFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::string error;
    auto frontEnd = OpenWindow(&error);
    if (!frontEnd) return state.SkipWithError(error.c_str());
    demo::DemoScene scene;
    demo::BuildHomeScreenUi(scene.world);
    scene.world.Frame(kFrameSeconds);
    frontEnd->Draw(scene.world);
    glFinish();
    frontEnd->Present();
  }
}
BENCHMARK(BM_StartupToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Headless cost of the car's effects in a drifting frame: two smoke systems and a skid strip.
void BM_DriftEffectsSimulation(benchmark::State& state) {
  engine::World world;
  world.MakeCurrent();
  auto& car = world.CreateGameObject("Car");
  engine::ParticleSystem* smoke[2];
  for (auto*& s : smoke) {
    s = &world.CreateGameObject("Smoke", &car).AddComponent<engine::ParticleSystem>();
    s->rateOverTime = 26;
    s->startLifetime = {1.0f, 1.6f};
    s->maxParticles = 64;
    s->Play();
  }
  auto& marks = world.CreateGameObject("Skidmarks").AddComponent<engine::Skidmarks>();
  for (int i = 0; i < 60; ++i) world.Frame(kFrameSeconds);
  int last = -1;
  float angle = 0;
  for (auto _ : state) {
    angle += 0.05f;
    car.transform().SetPosition({std::cos(angle) * 13, 0, std::sin(angle) * 13});
    last = marks.AddSkidMark(car.transform().position(), {0, 1, 0}, 1, last);
    for (auto* s : smoke) s->Simulate(static_cast<float>(kFrameSeconds));
  }
  state.counters["particles"] = smoke[0]->particleCount() + smoke[1]->particleCount();
}
BENCHMARK(BM_DriftEffectsSimulation)->Unit(benchmark::kMicrosecond);

}  // namespace
