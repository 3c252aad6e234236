// The whole game, in this process: the real scene and content (or an edited copy of the
// content), headless, seeded, saving into a fresh folder. Tests press UI elements by name, tap
// the track outside the UI, step frames of 1/30 s and reach any service of the scene.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "boot/Game.h"
#include "boot/UiSnapshot.h"
#include "economy/LeagueControlService.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "home/TutorialFlags.h"
#include "support/TempDir.h"

namespace race_test {

class RaceGame : public testing::Test {
 protected:
  ~RaceGame() override { game.reset(); }

  // Copies the content so that `edit` may change the league file before the game starts.
  void EditLeague(const std::function<void(nlohmann::json&)>& edit) {
    contentDir = dir / "content";
    std::filesystem::copy(TORQUE_SOURCE_DIR "/content", contentDir,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path file = contentDir / "leagues" / "rookie.json";
    nlohmann::json league = nlohmann::json::parse(std::ifstream(file));
    edit(league);
    std::ofstream(file, std::ios::trunc) << league.dump(2);
  }

  // Starts the game and runs until the game scene has replaced the preloader. `saved` runs with
  // the fresh preferences store in use, before any service reads it.
  void Boot(const std::function<void()>& saved = {}) {
    tl::GameOptions options;
    options.contentDir = contentDir;
    options.dataDir = dir / "data";
    options.seed = 1;
    options.headless = true;
    game = std::make_unique<tl::Game>(options);
    if (pastTutorial) {
      for (const char* flag : tl::TutorialFlags::All) engine::PlayerPrefs::SetInt(flag, 1);
    }
    if (saved) saved();
    game->Start();
    for (int i = 0; i < 120 && !world().FindObjectOfType<tl::LeagueControlService>(true); ++i)
      Frames(1);
    ASSERT_NE(world().FindObjectOfType<tl::LeagueControlService>(true), nullptr)
        << "the game scene never loaded";
    Frames(2);
  }

  engine::World& world() { return game->world(); }

  template <class T>
  T& Get() {
    T* found = world().FindObjectOfType<T>(true);
    EXPECT_NE(found, nullptr);
    return *found;
  }

  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* found = FindAnywhere(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  template <class T>
  T& Component(const std::string& name) {
    return *Object(name).GetComponent<T>();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->Frame(tl::Game::kHeadlessFrameSeconds);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 30 + 0.5)); }

  // Down on the centre of the named element for one frame, then up for one frame.
  void Press(const std::string& name) {
    const tl::PressTarget target = tl::FindPressTarget(world(), name);
    ASSERT_TRUE(target.problem.empty()) << name << ": " << target.problem;
    PointerDownUp(target.screenPosition);
  }
  // A tap on the track, where no UI element lies (canvas units, origin top left).
  void TapTrack() { PointerDownUp(tl::CanvasToScreen(world(), {540, 900})); }
  void PointerDownUp(glm::vec2 screen) {
    world().pointer().QueueDown(screen);
    Frames(1);
    world().pointer().QueueUp(screen);
    Frames(1);
  }

  testing_support::TempDir dir;
  // Plays as a player who has finished the tutorial unless a test clears it.
  bool pastTutorial = true;
  std::filesystem::path contentDir = TORQUE_SOURCE_DIR "/content";
  std::unique_ptr<tl::Game> game;

 private:
  engine::GameObject* FindAnywhere(const std::string& name) {
    for (const auto& root : world().roots()) {
      if (root->name() == name) return root.get();
      if (engine::GameObject* found = root->FindChild(name)) return found;
    }
    return nullptr;
  }
};

}  // namespace race_test
