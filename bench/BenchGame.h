// The whole game, headless, on a throw-away save, with its game scene loaded: what the frame
// benchmarks measure.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "boot/Game.h"
#include "engine/World.h"

class BenchGame {
 public:
  // Null unless the game scene, recognised by one of its services, loads within 300 frames.
  template <class Service>
  static std::unique_ptr<BenchGame> StartUntil(const std::string& name) {
    auto bench = std::unique_ptr<BenchGame>(new BenchGame(name));
    for (int frame = 0; frame < 300; ++frame) {
      if (bench->world().FindObjectOfType<Service>()) return bench;
      bench->Run(1);
    }
    return nullptr;
  }

  ~BenchGame() {
    game_.reset();
    std::filesystem::remove_all(data_);
  }

  engine::World& world() { return game_->world(); }
  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) game_->Frame(tl::Game::kHeadlessFrameSeconds);
  }

 private:
  explicit BenchGame(const std::string& name)
      : data_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(data_);
    tl::GameOptions options;
    options.contentDir = TORQUE_CONTENT_DIR;
    options.dataDir = data_;
    options.seed = 1;
    game_ = std::make_unique<tl::Game>(options);
    game_->Start();
  }

  std::filesystem::path data_;
  std::unique_ptr<tl::Game> game_;
};
