// A drag strip with everything the drive models talk to: the player's input, a canvas with one
// button on the UI layer, the HUD's bars and glow, the camera effects, the power upgrade, the
// sound service and the tutorial. Cars are built like the authored templates: data, four
// spinning wheels, smoke, dust, flames, trails and an engine sound. Frames last 1/32 s, which is
// exact in binary, so a second is exactly 32 frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camera/CameraEffect.h"
#include "camera/CameraFollow.h"
#include "car/CarEffectHolder.h"
#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "car/CarModelAnimator.h"
#include "car/Rotator.h"
#include "drag/AiDragMovement.h"
#include "drag/CarStatsUI.h"
#include "drag/DragCarMovement.h"
#include "economy/LeagueControlService.h"
#include "economy/NitroHandler.h"
#include "economy/PowerUpgrade.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "home/TutorialControlService.h"
#include "home/TutorialFlags.h"
#include "home/UiController.h"
#include "shared/AudioService.h"
#include "shared/PlayerInputService.h"
#include "support/TempDir.h"

namespace drag_test {

constexpr double kFrame = 1.0 / 32;
constexpr int kFramesPerSecond = 32;

// What a car template carries, with a flat torque curve.
struct TestCar {
  std::vector<int> gearsKmh{100};
  float torqueFactor = 1;
  int maxTorque = 300;
};

class DragScene : public testing::Test {
 protected:
  DragScene() {
    engine::PlayerPrefs::Use(prefs.get());
    // A player past the tutorial: its steps do nothing in these races.
    for (const char* flag : tl::TutorialFlags::All) engine::PlayerPrefs::SetInt(flag, 1);
    engine::Screen::SetSize(1080, 1920);
    world.MakeCurrent();

    // A button in the top-left corner of the screen; taps elsewhere land on the strip.
    engine::ui::Image& button = engine::ui::CreateImage(canvasObject, "button");
    auto& rect = *button.gameObject().GetComponent<engine::ui::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition(kButton);
    rect.SetSizeDelta({200, 200});

    // Services that only answer calls stay inactive, so none of their own frame code runs.
    services.SetActive(false);
    league = &services.AddComponent<tl::LeagueControlService>();
    power = &services.AddComponent<tl::PowerUpgrade>();
    audio = &services.AddComponent<tl::AudioService>();
    audio->audioSource = &services.AddComponent<engine::AudioSource>();
    tutorial = &services.AddComponent<tl::TutorialControlService>();
    // The rev hint is hidden at every start, even after the tutorial.
    tutorial->thirdDragTutorial = &services.CreateChild("thirdDragTutorial");
    follow = &services.AddComponent<tl::CameraFollow>();
    uiController = &services.AddComponent<tl::UiController>();
    nitro = &services.AddComponent<tl::NitroHandler>();
    power->Construct(*league, *nitro);
    uiController->dragBarPlayer = &engine::ui::CreateImage(services, "dragBarPlayer");
    uiController->dragBarPlayerMark = &engine::ui::CreateImage(services, "dragBarPlayerMark");
    uiController->dragBarOpponent = &engine::ui::CreateImage(services, "dragBarOpponent");
    uiController->dragSpeedLineEffect = &engine::ui::CreateImage(services, "dragSpeedLineEffect");
    uiController->dragNitroEffect = &engine::ui::CreateImage(services, "dragNitroEffect");
    uiController->greenZoneImage = &engine::ui::CreateImage(services, "greenZoneImage");
    statsUi = &hud.AddComponent<tl::CarStatsUI>();
    statsUi->tachometerGlow = &engine::ui::CreateImage(services, "tachometerGlow");

    camera = &cameraObject.AddComponent<engine::Camera>();
    cameraEffect = &cameraObject.AddComponent<tl::CameraEffect>();
    cameraEffect->mainCamera = camera;
    cameraEffect->Construct(*follow);

    finishLine.transform().SetPosition({0, 0, 1000});

    // Injection comes before the car's creation-time code, as in the game scene.
    world.BeginLoading();
    player = &playerCar.AddComponent<tl::DragCarMovement>();
    player->Construct(input, *audio, *power, *statsUi, *cameraEffect, *nitro);
    ai = &aiCar.AddComponent<tl::AiDragMovement>();
    ai->Construct(*audio);
    uiController->ListenToDragCars(*player, *ai);
    world.EndLoading();
  }
  ~DragScene() override { engine::PlayerPrefs::Use(nullptr); }

  // A car model under `parent`, wired as the templates are.
  tl::CarModel& MakeCar(engine::GameObject& parent, const TestCar& car) {
    engine::GameObject& root = parent.CreateChild("Model");
    auto& info = root.AddComponent<tl::CarInfo>();
    for (int kmh : car.gearsKmh) info.allGears.push_back({kmh});
    info.carStats->maxTorque = car.maxTorque;
    info.torqueCurve = engine::AnimationCurve({{0, car.torqueFactor, 0, 0}});

    auto& animator = root.AddComponent<tl::CarModelAnimator>();
    tl::Rotator* rotators[4];
    for (tl::Rotator*& r : rotators) r = &root.CreateChild("Wheel").AddComponent<tl::Rotator>();
    animator.frontRotatorLeft = rotators[0];
    animator.frontRotatorRight = rotators[1];
    animator.backRotatorLeft = rotators[2];
    animator.backRotatorRight = rotators[3];

    auto& effects = root.AddComponent<tl::CarEffectHolder>();
    const auto particles = [&root](const char* name) {
      return &root.CreateChild(name).AddComponent<engine::ParticleSystem>();
    };
    effects.hoodDust = particles("HoodDust");
    effects.upgradeSparks = particles("Sparks");
    effects.rightSmoke = particles("RightSmoke");
    effects.leftSmoke = particles("LeftSmoke");
    effects.antiLag = particles("AntiLag");
    effects.rightSkidMark = &root.CreateChild("RightSkid").AddComponent<engine::TrailRenderer>();
    effects.leftSkidMark = &root.CreateChild("LeftSkid").AddComponent<engine::TrailRenderer>();
    effects.engineSound = &root.AddComponent<engine::EngineSound>();

    auto& model = root.AddComponent<tl::CarModel>();
    model.carInfo = &info;
    model.carModelAnimator = &animator;
    model.carEffectHolder = &effects;
    return model;
  }

  tl::CarModel& LoadPlayer(const TestCar& car) {
    tl::CarModel& model = MakeCar(playerCar, car);
    player->InitializeModel(model);
    player->StartSoundRoutine();
    return model;
  }
  tl::CarModel& LoadAi(const TestCar& car) {
    tl::CarModel& model = MakeCar(aiCar, car);
    ai->InitializeModel(model);
    ai->StartSoundRoutine();
    return model;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * kFramesPerSecond + 0.5)); }

  // Pointer in canvas units (origin bottom-left); each press and release takes one frame.
  void Press(glm::vec2 at = kStrip) {
    world.pointer().QueueDown(canvas().CanvasToScreen(at));
    world.Frame(kFrame);
  }
  void Release(glm::vec2 at = kStrip) {
    world.pointer().QueueUp(canvas().CanvasToScreen(at));
    world.Frame(kFrame);
  }
  void Tap(glm::vec2 at = kStrip) {
    Press(at);
    Release(at);
  }

  // The start signal, as the race gives it.
  void StartRace() {
    player->StopPreStartMiniGameRoutine();
    player->StartMoveRoutine(startLine.transform(), finishLine.transform());
  }
  void StartAi() { ai->StartMoveRoutine(startLine.transform(), finishLine.transform()); }

  engine::ui::Canvas& canvas() { return *canvasObject.GetComponent<engine::ui::Canvas>(); }

  static constexpr glm::vec2 kButton{150, 1770};
  static constexpr glm::vec2 kStrip{540, 600};

  testing_support::TempDir dir;
  std::vector<std::string> reports;
  std::unique_ptr<engine::Preferences> prefs =
      engine::Preferences::Open(dir / "prefs.sqlite", reports);
  engine::World world;
  engine::GameObject& canvasObject = engine::ui::CreateCanvas(world);
  engine::ui::EventSystem& eventSystem = engine::ui::CreateEventSystem(world);
  tl::PlayerInputService input;
  engine::GameObject& services = world.CreateGameObject("Services");
  engine::GameObject& hud = world.CreateGameObject("Hud");
  engine::GameObject& cameraObject = world.CreateGameObject("Camera");
  engine::GameObject& startLine = world.CreateGameObject("StartLine");
  engine::GameObject& finishLine = world.CreateGameObject("FinishLine");
  engine::GameObject& playerCar = world.CreateGameObject("PlayerCar");
  engine::GameObject& aiCar = world.CreateGameObject("AiCar");

  tl::LeagueControlService* league = nullptr;
  tl::PowerUpgrade* power = nullptr;
  tl::NitroHandler* nitro = nullptr;
  tl::AudioService* audio = nullptr;
  tl::TutorialControlService* tutorial = nullptr;
  tl::CameraFollow* follow = nullptr;
  tl::UiController* uiController = nullptr;
  tl::CarStatsUI* statsUi = nullptr;
  engine::Camera* camera = nullptr;
  tl::CameraEffect* cameraEffect = nullptr;
  tl::DragCarMovement* player = nullptr;
  tl::AiDragMovement* ai = nullptr;
};

}  // namespace drag_test
