// How each scene service is bound into the container. Every subsystem registers its services
// here at start-up; the game scene's installer then binds those that exist, in the game's fixed
// binding order (kBindingOrder): a scene-object service is bound to its object in the scene, a
// container-made one is made by the container on first request.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Container.h"
#include "engine/GameObject.h"

namespace tl {

class ServiceBindings {
 public:
  using Binder = std::function<void(engine::Container&, engine::GameObject& scene)>;

  // The order in which the installer binds the game's services.
  static constexpr std::array<std::string_view, 43> kBindingOrder = {"CarTuningService",
                                                                     "HoodTuningUpgrade",
                                                                     "BumpersTuningUpgrade",
                                                                     "BaseColorTuningUpgrade",
                                                                     "WindowTuningUpgrade",
                                                                     "AirventTuningUpgrade",
                                                                     "SpoilerTuningUpgrade",
                                                                     "TiresTuningUpgrade",
                                                                     "NeonTuningUpgrade",
                                                                     "SponsorTuningUpgrade",
                                                                     "LoadingScreenService",
                                                                     "SpeedUnitService",
                                                                     "EndRaceScreen",
                                                                     "UiController",
                                                                     "CarStatsUI",
                                                                     "LevelPanelSwitcher",
                                                                     "NitroHandler",
                                                                     "DriftRaceController",
                                                                     "DriftCarController",
                                                                     "CircularMovement",
                                                                     "EngineLimiter",
                                                                     "DriftReward",
                                                                     "EnemyCarUpgradeService",
                                                                     "DragRaceController",
                                                                     "DragCarMovement",
                                                                     "AiDragMovement",
                                                                     "CarUpgradeService",
                                                                     "IncomeUpgrade",
                                                                     "PowerUpgrade",
                                                                     "TireUpgrade",
                                                                     "LeagueControlService",
                                                                     "PlayerInputService",
                                                                     "ModelLoader",
                                                                     "IncomeReward",
                                                                     "SpeedReward",
                                                                     "TireReward",
                                                                     "RenderingSettings",
                                                                     "CameraStateChanger",
                                                                     "CameraFollow",
                                                                     "CameraEffect",
                                                                     "TutorialControlService",
                                                                     "AudioService",
                                                                     "SdkEventHandler"};

  static ServiceBindings& Global();

  // A service that is a component of a scene object: bound to the one instance in the scene.
  template <class T>
  void SceneObject(std::string_view name) {
    Add(name, [name](engine::Container& container, engine::GameObject& scene) {
      T* service = scene.GetComponentInChildren<T>(true);
      if (!service) throw std::logic_error("the game scene has no " + std::string(name));
      container.BindInstance(*service);
    });
  }
  // A plain class the container makes on first request.
  template <class T>
  void ContainerMade(std::string_view name) {
    Add(name, [](engine::Container& container, engine::GameObject&) { container.BindSingle<T>(); });
  }

  // Binds every registered service in the binding order.
  void Install(engine::Container& container, engine::GameObject& scene) const;

 private:
  void Add(std::string_view name, Binder binder);

  std::unordered_map<std::string, Binder> _binders;
};

}  // namespace tl
