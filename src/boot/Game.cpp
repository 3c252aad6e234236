/*
 * Sets the game up from its options and drives it through one world. The constructor opens the
 * preferences, publishes them and the content through process-wide accessors, and registers two
 * scenes by name. Start asks only for the preloader scene; the game scene is put together by
 * BuildGameScene when the world loads it. The accessors point at objects owned here, so the
 * destructor clears them.
 */
#include "boot/Game.h"

#include <cstdlib>

#include "boot/GameComponents.h"
#include "boot/GameServices.h"
#include "boot/SceneBootstrapper.h"
#include "economy/LeagueControlService.h"
#include "economy/PendingReward.h"
#include "engine/Container.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "home/CarTuningService.h"
#include "home/SavedValueRules.h"
#include "home/Tuning.h"
#include "toolkit/core/ToluToolKit.h"
#include "toolkit/ui/ToolkitDriver.h"

namespace tl {

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/u the result is
// /home/u/.local/share/torqueloop; without HOME the path starts at the working directory.
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "torqueloop";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local" / "share" / "torqueloop";
}

Game::Game(GameOptions options)
    : _options(std::move(options)),
      _folderLock(_options.dataDir),
      _content(_options.contentDir),
      _prefabs(_content, engine::ComponentRegistry::Global()) {
  const std::filesystem::path store = _options.dataDir / "prefs.sqlite";
  // Either condition alone is enough to play without saving. The lock was tried in the initialiser
  // list, so its answer is known before the store is opened.
  _preferences = _options.openElsewhere || _folderLock.IsHeldElsewhere()
                     ? engine::Preferences::OpenWithoutSaving(store, _startupReports)
                     : engine::Preferences::Open(store, _startupReports);
  for (const std::string& report : _startupReports) engine::Debug::LogWarning(report);
  engine::PlayerPrefs::Use(_preferences.get());
  // Seeded before the world exists, so scene building already draws from the chosen sequence.
  if (_options.seed) engine::Random::InitState(*_options.seed);
  RegisterGameComponents(engine::ComponentRegistry::Global());
  ToolkitEnvironment toolkit;
  toolkit.contentRoot = _options.contentDir;
  toolkit.dataDir = _options.dataDir;
  if (_options.remoteConfig) toolkit.remoteConfigFile = *_options.remoteConfig;
  ToluToolKit::Configure(toolkit);
  engine::Resources::Use(&_content, &_prefabs);
  engine::AudioMixer::Global().LoadClips(_content);

  _world = std::make_unique<engine::World>();
  _world->SetPreferences(_preferences.get());
  _world->UseSystemWallClock(!_options.headless);
  // Both loaders capture this, so the Game must stay at one address while its world lives.
  _world->RegisterScene(kPreloaderScene, [this](engine::World& world) {
    _prefabs.LoadInto(world, "scenes/Preloader.json");
  });
  _world->RegisterScene(kGameScene, [this](engine::World& world) { BuildGameScene(world); });
}

Game::~Game() {
  // The world goes first, while the container, content and preferences its objects may use still
  // exist.
  _world.reset();
  _container.reset();
  engine::Resources::Use(nullptr, nullptr);
  ToluToolKit::Shutdown();
  engine::PlayerPrefs::Use(nullptr);
}

void Game::BuildGameScene(engine::World& world) {
  // Every scene object exists and is injected before any of them runs its creation-time code.
  world.BeginLoading();
  const std::string sceneFile = _content.Load(kGameSceneFile).File();
  engine::GameObject& scene = _prefabs.LoadInto(world, kGameSceneFile);
  auto* bootstrapper = scene.GetComponentInChildren<SceneBootstrapper>(true);
  if (!bootstrapper) _content.Load(kGameSceneFile).Fail("the game scene has no SceneBootstrapper");
  // The toolkit's overlays (test advertisements, consent) sit above the game's UI, and its
  // services are stepped by the frame loop so their notifications arrive on the main thread.
  ToolkitDriver::Create(world);
  // On a repeated load this assignment destroys the previous container.
  _container = std::make_unique<engine::Container>();
  bootstrapper->InstallBindings(*_container, sceneFile);
  _container->InjectAll();
  CheckGameServicesInjected(*_container);
  RepairSavedValues(scene);
  world.EndLoading();
}

// Before any part of the scene reads its saved values: each is brought into its range, and a
// reward left unpaid by a game that was closed on the end screen reaches the wallet.
void Game::RepairSavedValues(const engine::GameObject& scene) {
  // Without a tuning shop the list stays empty and the repair still runs; without a league service
  // the repair is skipped, but the pending reward is still paid.
  std::vector<std::string> tuningNames;
  if (const auto* shop = scene.GetComponentInChildren<CarTuningService>(true)) {
    for (const Tuning* tuning : shop->allTunings)
      tuningNames.push_back(tuning->gameObject().name());
  }
  std::vector<std::string> reports;
  if (const auto* leagues = scene.GetComponentInChildren<LeagueControlService>(true)) {
    SavedValueRules::For(leagues->allLeagues, tuningNames).Repair(*_preferences, reports);
  }
  for (const std::string& report : reports) engine::Debug::LogWarning(report);
  PendingReward::PayOut();
}

void Game::Start() { _world->LoadScene(kPreloaderScene); }

void Game::Frame(double realDeltaSeconds) { _world->Frame(realDeltaSeconds); }

// Commits the preferences and nothing else; teardown is left to the destructor.
void Game::Quit() { _preferences->Commit(); }

}  // namespace tl
