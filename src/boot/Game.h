// The application: opens the saved state and the content tree, registers the scenes, and runs
// the world's frames. The first scene is the preloader, which loads the game scene "Develop".
// The window and the headless runner both drive a Game; neither knows anything of the scenes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/DataFolderLock.h"
#include "engine/ContentLoader.h"
#include "engine/Prefab.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace engine {
class Container;
class GameObject;
}  // namespace engine

namespace tl {

struct GameOptions {
  std::filesystem::path contentDir;
  std::filesystem::path dataDir;
  std::optional<std::uint64_t> seed;
  std::optional<std::filesystem::path> remoteConfig;
  bool headless = true;
  // Another game has this progress open where the data folder's lock cannot see it (another
  // browser tab): play on it without saving.
  bool openElsewhere = false;
};

class Game {
 public:
  static constexpr const char* kPreloaderScene = "Preloader";
  static constexpr const char* kGameScene = "Develop";
  static constexpr const char* kGameSceneFile = "scenes/Develop.json";
  static constexpr double kHeadlessFrameSeconds = 1.0 / 30;

  // Throws engine::ContentError when authored content is broken.
  explicit Game(GameOptions options);
  ~Game();

  // Opens the preloader scene.
  void Start();
  void Frame(double realDeltaSeconds);
  // Saves what is pending, as at quit.
  void Quit();

  engine::World& world() { return *_world; }
  engine::Preferences& preferences() { return *_preferences; }
  engine::ContentLoader& content() { return _content; }
  const GameOptions& options() const { return _options; }
  // Messages from opening the saved state (a corrupt store moved aside, for example).
  const std::vector<std::string>& startupReports() const { return _startupReports; }

 private:
  void BuildGameScene(engine::World& world);
  void RepairSavedValues(const engine::GameObject& scene);

  GameOptions _options;
  std::vector<std::string> _startupReports;
  DataFolderLock _folderLock;
  std::unique_ptr<engine::Preferences> _preferences;
  engine::ContentLoader _content;
  engine::PrefabLoader _prefabs;
  std::unique_ptr<engine::World> _world;
  std::unique_ptr<engine::Container> _container;
};

// The default place for saved state: $XDG_DATA_HOME/torqueloop, else ~/.local/share/torqueloop.
std::filesystem::path DefaultDataDir();

}  // namespace tl
