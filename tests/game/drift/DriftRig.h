// The drift screen's services wired as the game scene wires them, around the authored car and
// arena: input, the drift car on its circle, the limiter, the earnings, the wallet and the coin
// spawner on a UI canvas with one button, a camera and a light. Collaborators that the drift
// screen only needs to exist (the race, the camera rig, the tutorial, ...) live in a second
// world that never finishes loading, so none of their code runs. Frames are 1/32 s, exact in
// binary, so a second is exactly 32 frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "boot/GameComponents.h"
#include "camera/CameraFollow.h"
#include "camera/CameraStateChanger.h"
#include "car/CarEffectHolder.h"
#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "drag/AiDragMovement.h"
#include "drag/CarStatsUI.h"
#include "drag/DragCarMovement.h"
#include "drag/DragRaceController.h"
#include "drift/CircularMovement.h"
#include "drift/CoinsSpawner.h"
#include "drift/DriftCarController.h"
#include "drift/DriftRaceController.h"
#include "drift/DriftReward.h"
#include "drift/EngineLimiter.h"
#include "economy/CarUpgradeService.h"
#include "economy/IncomeReward.h"
#include "economy/IncomeUpgrade.h"
#include "economy/LeagueControlService.h"
#include "economy/LevelPanelSwitcher.h"
#include "economy/ModelLoader.h"
#include "economy/Money.h"
#include "economy/NitroHandler.h"
#include "economy/PowerUpgrade.h"
#include "economy/SdkEventHandler.h"
#include "economy/SpeedReward.h"
#include "economy/TireReward.h"
#include "economy/TireUpgrade.h"
#include "engine/ContentLoader.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/audio/EngineSound.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/CarTuningService.h"
#include "home/EndRaceScreen.h"
#include "home/TutorialControlService.h"
#include "home/UiController.h"
#include "shared/AudioService.h"
#include "shared/DriftEnvironment.h"
#include "shared/LoadingScreenService.h"
#include "shared/PlayerInputService.h"
#include "shared/RenderingSettings.h"
#include "shared/SpeedUnitService.h"
#include "support/TempDir.h"
#include "toolkit/core/ToluToolKit.h"
#include "toolkit/local/ToolkitEnvironment.h"

namespace drift_testing {

namespace ui = engine::ui;

// The tests' frame numbers rest on this step, such as a coin sampled on frame 33 landing on frame
// 97, 64 frames or two seconds later.
constexpr double kFrame = 1.0 / 32;
// The inverse of kFrame, which Seconds uses to turn time into a frame count, so the two must
// change together.
constexpr int kFramesPerSecond = 32;
// The league the rig plays in.
constexpr const char* kLeagueName = "Rookie";
// A whole number, so a coin loses nothing to rounding: without upgrades the balance climbs 5, 10,
// 15. An added 2.5 makes 7.5, of which a coin credits 7.
constexpr int kIncomeBase = 5;
// A screen point on the rig's button, and one on the game world.
constexpr glm::vec2 kOnButton{540, 960};
// Lies 660 below kOnButton, much further than the button's height of 200 set in Build, so a press
// here misses it.
constexpr glm::vec2 kOffUi{540, 300};

// Members are built in the order they are declared and destroyed in reverse, and several rely on
// it: the preferences open a file inside dir, and the world's components refer to objects in
// stand. Keep that order when adding a member.
struct DriftRig {
  testing_support::TempDir dir;
  std::unique_ptr<engine::Preferences> prefs;
  engine::ContentLoader content{std::filesystem::path(TORQUE_SOURCE_DIR) / "content"};
  engine::PrefabLoader prefabs{content, engine::ComponentRegistry::Global()};
  // Both templates are held for the rig's whole life because the league entry made in Build points
  // at components inside them.
  std::shared_ptr<const engine::GameObject> carTemplate;
  std::shared_ptr<const engine::GameObject> arenaTemplate;

  // Stand-ins: created while loading, never awoken, never stepped.
  engine::World stand;
  engine::GameObject& standObject = stand.CreateGameObject("Stand");

  engine::World world;
  engine::GameObject& canvasObject = ui::CreateCanvas(world);
  ui::Canvas& canvas = *canvasObject.GetComponent<ui::Canvas>();
  ui::Button& button = ui::CreateButton(canvasObject, "dragButton");
  engine::GameObject& services = world.CreateGameObject("Services");
  engine::GameObject& driftCarObject = world.CreateGameObject("DriftCar");
  engine::GameObject& carModelParent = driftCarObject.CreateChild("CarModelParent");
  engine::GameObject& center = world.CreateGameObject("Center");

  // These services are plain objects rather than components, so the rig owns them itself. They
  // stay empty until Build, since the first needs the league service to exist.
  std::unique_ptr<tl::SdkEventHandler> sdk;
  std::unique_ptr<tl::PlayerInputService> input;
  std::unique_ptr<tl::RenderingSettings> renderingSettings;
  tl::ModelLoader modelLoader;

  // From here on the pointers only borrow: Build fills them, and the objects belong to one of the
  // two worlds. Nothing here may be deleted by a test.
  tl::UiController* uiController = nullptr;
  ui::Image* barFill = nullptr;
  ui::Text* driftLimitBarText = nullptr;
  tl::CircularMovement* circle = nullptr;
  tl::DriftCarController* car = nullptr;
  tl::EngineLimiter* limiter = nullptr;
  tl::DriftReward* reward = nullptr;
  tl::DriftRaceController* race = nullptr;
  tl::PowerUpgrade* power = nullptr;
  tl::IncomeUpgrade* income = nullptr;
  tl::SpeedReward* speedReward = nullptr;
  tl::IncomeReward* incomeReward = nullptr;
  tl::LeagueControlService* league = nullptr;
  tl::Money* money = nullptr;
  tl::CoinsSpawner* coins = nullptr;
  engine::Light* light = nullptr;

  // The shared services come first, then the templates, then the world. Loading a template needs
  // the component types registered, and Build needs both templates.
  DriftRig() {
    std::vector<std::string> reports;
    prefs = engine::Preferences::Open(dir / "prefs.sqlite", reports);
    // The store in use is process-wide, so a rig built inside a test takes over from the fixture's
    // rig.
    engine::PlayerPrefs::Use(prefs.get());
    // Runs again for each rig on the same global registry, so registration has to tolerate
    // repeats.
    tl::RegisterGameComponents(engine::ComponentRegistry::Global());
    engine::Resources::Use(&content, &prefabs);
    tl::ToolkitEnvironment toolkit;
    toolkit.contentRoot = std::filesystem::path(TORQUE_SOURCE_DIR) / "content";
    toolkit.dataDir = dir.path();
    tl::ToluToolKit::Configure(toolkit);
    carTemplate = prefabs.LoadTemplate("cars/rookie_coupe.json");
    arenaTemplate = prefabs.LoadTemplate("arenas/drift_arena.json");
    stand.BeginLoading();
    world.MakeCurrent();
    // Build runs between BeginLoading and EndLoading so that every component has its collaborators
    // and fields before any of them awakes.
    world.BeginLoading();
    Build();
    world.EndLoading();
  }

  // This body runs before any member is destroyed, so the toolkit shuts down while its data
  // directory is still there, and the global resource pointers are cleared before the loaders they
  // name go away.
  ~DriftRig() {
    tl::ToluToolKit::Shutdown();
    engine::Resources::Use(nullptr, nullptr);
    engine::RenderSettings::Reset();
  }

  template <class T>
  T& Stand() {
    return standObject.AddComponent<T>();
  }

  // Works in two passes: first create every component and fill its public fields, then hand out
  // references through Construct. The passes can't be merged, because some services need each
  // other: the car takes the limiter and the limiter takes the car.
  void Build() {
    // The stand-in collaborators of the UI controller and the league service.
    auto& loadingScreen = Stand<tl::LoadingScreenService>();
    auto& levelPanels = Stand<tl::LevelPanelSwitcher>();
    auto& tutorial = Stand<tl::TutorialControlService>();
    uiController = &Stand<tl::UiController>();
    uiController->dragButton = &ui::CreateButton(standObject, "standDragButton");
    // The list holds the addresses of the controller's fields, so assigning through the loop
    // variable sets the field itself and each one gets its own button.
    for (ui::Button** button :
         {&uiController->tuningOpenPanelButton, &uiController->upgradeIncomeButton,
          &uiController->upgradePowerButton, &uiController->upgradeTireButton,
          &uiController->maxSpeedButton, &uiController->x2IncomeButton,
          &uiController->maxTireButton, &uiController->settingButton}) {
      *button = &ui::CreateButton(standObject, "standButton");
    }
    barFill = &ui::CreateImage(standObject, "barFill");
    driftLimitBarText = &ui::CreateText(standObject, "driftLimitBarText");
    uiController->barFill = barFill;
    uiController->driftLimitBarText = driftLimitBarText;

    engine::GameObject& sun = world.CreateGameObject("Sun");
    light = &sun.AddComponent<engine::Light>();
    engine::GameObject& eye = world.CreateGameObject("Camera");
    eye.AddComponent<engine::Camera>();
    // Equal height and distance make the camera look down on the origin at 45 degrees.
    eye.transform().SetPosition({0, 12, -12});
    eye.transform().LookAt({0, 0, 0});
    ui::CreateEventSystem(world);
    button.gameObject().GetComponent<ui::RectTransform>()->SetSizeDelta({300, 200});

    circle = &driftCarObject.AddComponent<tl::CircularMovement>();
    circle->centerObject = &center.transform();
    car = &driftCarObject.AddComponent<tl::DriftCarController>();
    car->carModelTransform = &carModelParent.transform();
    // Calm circling: the body points along the path.
    carModelParent.transform().SetLocalEulerAngles({0, 90, 0});
    limiter = &services.AddComponent<tl::EngineLimiter>();
    reward = &services.AddComponent<tl::DriftReward>();
    race = &services.AddComponent<tl::DriftRaceController>();
    // The upgrades are only read here: no buttons of theirs run.
    power = &Stand<tl::PowerUpgrade>();
    // The rig keeps this pointer although the component never awakes, because the earnings read
    // the income upgrade through it.
    income = &Stand<tl::IncomeUpgrade>();
    auto& tire = Stand<tl::TireUpgrade>();
    auto& nitro = Stand<tl::NitroHandler>();
    speedReward = &services.AddComponent<tl::SpeedReward>();
    incomeReward = &services.AddComponent<tl::IncomeReward>();
    auto& tuning = services.AddComponent<tl::CarTuningService>();
    auto& upgrades = services.AddComponent<tl::CarUpgradeService>();
    upgrades.tireUpgrade = &tire;
    auto& audio = services.AddComponent<tl::AudioService>();
    auto& speedUnit = services.AddComponent<tl::SpeedUnitService>();
    league = &services.AddComponent<tl::LeagueControlService>();
    tl::League rookie;
    // The name is also the suffix of the saved keys: SetLeagueFloat with "IncomeUpgradeValue"
    // writes "IncomeUpgradeValueRookie".
    rookie.nameLeague = kLeagueName;
    rookie.carModel = carTemplate->GetComponent<tl::CarModel>();
    rookie.driftEnvironment = arenaTemplate->GetComponent<tl::DriftEnvironment>();
    rookie.incomeBaseValue = kIncomeBase;
    // The list stores a copy, so later changes to rookie would have no effect. It has to be filled
    // before EndLoading starts the services that read the current league.
    league->allLeagues.push_back(rookie);

    engine::GameObject& panel = ui::CreateRect(canvasObject, "moneyPanel").gameObject();
    money = &panel.AddComponent<tl::Money>();
    money->moneyText = &ui::CreateText(panel, "moneyText");
    money->coinImage = &ui::CreateImage(panel, "coinImage").transform();
    coins = &services.AddComponent<tl::CoinsSpawner>();
    coins->canvas = &canvas;
    coins->driftCarController = car;
    coins->coinStartPosition = &ui::CreateRect(canvasObject, "coinStartPosition");
    // With both anchors on the same corner, the position below is a plain offset from that corner
    // and does not stretch with the canvas.
    coins->coinStartPosition->SetAnchors({0, 0}, {0, 0});
    coins->coinStartPosition->SetAnchoredPosition({300, 400});

    sdk = std::make_unique<tl::SdkEventHandler>(*league, levelPanels);
    input = std::make_unique<tl::PlayerInputService>();
    renderingSettings = std::make_unique<tl::RenderingSettings>();
    uiController->moneyPanel = money;
    // Kept in a variable because both the UI controller and the tuning service receive it.
    auto& dragRace = Stand<tl::DragRaceController>();
    auto& tireReward = Stand<tl::TireReward>();
    uiController->Construct(loadingScreen, dragRace, *race, Stand<tl::CameraStateChanger>(),
                            Stand<tl::CameraFollow>(), Stand<tl::CarStatsUI>(), speedUnit,
                            Stand<tl::EndRaceScreen>(), *league, tutorial, *sdk,
                            Stand<tl::DragCarMovement>(), Stand<tl::AiDragMovement>(), *car,
                            *limiter, *power, tireReward);
    modelLoader.Construct(loadingScreen, *league);
    car->Construct(*input, *circle, *limiter, audio, *power, *speedReward);
    limiter->Construct(*car, tire, tireReward);
    reward->Construct(*car, *league, *income, *incomeReward);
    race->Construct(*car, *reward, modelLoader, *renderingSettings, *league, *speedReward);
    power->Construct(*league, nitro);
    income->Construct(*league, nitro);
    tire.Construct(*league, nitro);
    tuning.Construct(*league, audio, *race, dragRace);
    league->Construct(upgrades, levelPanels, *sdk);
  }

  // A count of zero or less runs nothing, so asking a test's RunTo for a frame already passed
  // leaves the world as it is.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
  // Rounds to the nearest frame: 0.4 s is 12.8 frames and runs 13.
  void Seconds(double s) { Frames(static_cast<int>(s * kFramesPerSecond + 0.5)); }

  // The press is only queued, so a test must run frames before it looks for the effect.
  void Down(glm::vec2 at) { world.pointer().QueueDown(at); }
  // Releases wherever the pointer is at the time of the call, so no position is needed.
  void Up() { world.pointer().QueueUp(world.pointer().position()); }

  // The data of the car the league drives.
  const tl::CarInfo& carInfo() const { return *race->GetCurrentCarModel()->carInfo; }

  // The home screen after its first frame, the player having tapped to start.
  void Open() {
    // Drift mode starts in this frame, which also takes the first earnings sample. The car starts
    // listening to input only afterwards, so that sample can't earn a coin.
    Frames(1);
    car->InputSubscription();
  }

  // Per-league saved values, as the upgrade and tuning parts store them.
  static void SetLeagueFloat(const std::string& key, float value) {
    // Writes to the store put in use last, whichever rig that belongs to. With several rigs alive,
    // call it after building the one it is meant for.
    engine::PlayerPrefs::SetFloat(key + kLeagueName, value);
  }
  static void SetLeagueInt(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(key + kLeagueName, value);
  }
};

}  // namespace drift_testing
