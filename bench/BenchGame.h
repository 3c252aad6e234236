// The whole game, headless, on a throw-away save of a player past the tutorial, with its game
// scene loaded and brought to one of the scenes the frame benchmarks measure.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "../tests/support/SavedGame.h"
#include "boot/Game.h"
#include "drag/DragRaceController.h"
#include "drift/DriftCarController.h"
#include "drift/EngineLimiter.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "home/UiController.h"

class BenchGame {
 public:
  enum class Scene {
    // The home screen at rest after tap to start: every group slid in, the car circling.
    kAtRest,
    // The home screen while the car drifts: after tap to start, a finger held off the UI. The
    // limiter is kept empty so the car never leaves the drift; coins keep rising and landing.
    kDrifting,
    // A drag race at full speed: both cars on the strip, the dashboard, bars and speed lines.
    // The finish is moved out of reach once the cars are away, so every frame is a racing frame.
    kDragRacing,
  };

  // Null with `failure` set unless the game reaches `scene`.
  static std::unique_ptr<BenchGame> Start(Scene scene, const std::string& name,
                                          std::string* failure) {
    auto bench = std::unique_ptr<BenchGame>(new BenchGame(name, scene));
    for (int frame = 0; frame < 300 && !bench->world().FindObjectOfType<tl::UiController>();
         ++frame) {
      bench->Run(1);
    }
    if (!bench->world().FindObjectOfType<tl::UiController>()) {
      *failure = "the game scene did not load";
      return nullptr;
    }
    bench->Run(1);
    bench->world().FindObjectOfType<tl::UiController>()->TapToStart();
    if (scene == Scene::kAtRest) {
      bench->Run(60);  // every slide has ended (the last boost button's takes 1.6 s)
    } else if (scene == Scene::kDrifting) {
      bench->StartDrifting();
    } else {
      bench->StartDragRace();
    }
    *failure = bench->SceneLeft();
    if (!failure->empty()) return nullptr;
    return bench;
  }

  ~BenchGame() {
    game_.reset();
    std::filesystem::remove_all(data_);
  }

  engine::World& world() { return game_->world(); }
  tl::Game& game() { return *game_; }
  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) game_->Frame(tl::Game::kHeadlessFrameSeconds);
  }
  // One frame of the scene, kept as it is.
  void Step() {
    if (limiter_) limiter_->SetUnlimitedMode();
    Run(1);
  }
  // Empty while the game is still in its scene, else what left it.
  std::string SceneLeft() {
    if (scene_ == Scene::kAtRest) return "";
    if (scene_ == Scene::kDrifting) {
      return world().FindObjectOfType<tl::DriftCarController>()->GetAcceleratingState()
                 ? ""
                 : "the car is not drifting";
    }
    nlohmann::json numbers;
    world().FindObjectOfType<tl::DragRaceController>()->WriteSnapshot(numbers);
    return numbers["drag"]["state"] == "racing" ? "" : "the game is not racing";
  }

 private:
  BenchGame(const std::string& name, Scene scene)
      : data_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))),
        scene_(scene) {
    std::filesystem::remove_all(data_);
    testing_support::SaveFinishedTutorial(data_);
    tl::GameOptions options;
    options.contentDir = TORQUE_CONTENT_DIR;
    options.dataDir = data_;
    options.seed = 1;
    game_ = std::make_unique<tl::Game>(options);
    game_->Start();
  }

  void StartDrifting() {
    limiter_ = world().FindObjectOfType<tl::EngineLimiter>();
    // Off the UI: the middle of the screen, a third of the way down.
    world().pointer().QueueDown({engine::Screen::width() / 2.0f, engine::Screen::height() * 0.66f});
    Run(90);
  }

  void StartDragRace() {
    Run(30);
    world().FindObjectOfType<tl::UiController>()->StartDragButton();
    Run(60);  // the loading cover lifts
    // The start tap, off the UI, then "3", "2", "1", "Go!".
    const glm::vec2 track{engine::Screen::width() / 2.0f, engine::Screen::height() * 0.5f};
    world().pointer().QueueDown(track);
    Run(1);
    world().pointer().QueueUp(track);
    Run(4 * 30 + 30);
    auto* race = world().FindObjectOfType<tl::DragRaceController>();
    race->finishLine->SetPosition(race->finishLine->position() + glm::vec3(0, 0, 1e7f));
  }

  std::filesystem::path data_;
  Scene scene_;
  std::unique_ptr<tl::Game> game_;
  tl::EngineLimiter* limiter_ = nullptr;
};
