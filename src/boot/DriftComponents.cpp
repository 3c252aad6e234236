/*
 * Connects the drifting, upgrade, reward and audio classes to content and to the service bindings.
 * For a component with fields, a reader takes the new component, its content node and the prefab
 * context: plain values are copied straight from the node, while references to other objects go
 * through the context. Components without fields are registered by name alone. The single public
 * function hands the readers to the registry first and then binds the classes that are requested
 * as services, using the same name in both places.
 */
#include "boot/DriftComponents.h"

#include "boot/ServiceBindings.h"
#include "drag/DragEnvironment.h"
#include "drag/ModelLoader.h"
#include "drift/CircularMovement.h"
#include "drift/Coin.h"
#include "drift/CoinsSpawner.h"
#include "drift/DriftCarController.h"
#include "drift/DriftEnvironment.h"
#include "drift/DriftRaceController.h"
#include "drift/DriftReward.h"
#include "drift/EngineLimiter.h"
#include "engine/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/CarTuningService.h"
#include "progression/CarUpgradeService.h"
#include "progression/IncomeReward.h"
#include "progression/IncomeUpgrade.h"
#include "progression/LeagueControlService.h"
#include "progression/Money.h"
#include "progression/PowerUpgrade.h"
#include "progression/SpeedReward.h"
#include "progression/TireUpgrade.h"
#include "progression/UiController.h"
#include "screens/AudioService.h"
#include "screens/SpeedUnitService.h"
#include "shared/PlayerInputService.h"
#include "shared/RenderingSettings.h"

namespace tl {

namespace {

using engine::ContentNode;
using engine::PrefabContext;

// Each number passes the component's current value as the fallback, so a key left out of the
// content keeps the default set in the class.
void ReadDriftCarController(DriftCarController& controller, const ContentNode& node,
                            PrefabContext& context) {
  context.Link(node, "carModelTransform", controller.carModelTransform);
  controller.minRpm = node.Float("minRpm", controller.minRpm);
  controller.maxRpm = node.Float("maxRpm", controller.maxRpm);
  controller.accelerationRate = node.Float("accelerationRate", controller.accelerationRate);
  // Checked after both reads, so it also catches one value from content clashing with the other's
  // default. With minRpm 900 and maxRpm 800 the node fails; equal values pass.
  if (controller.minRpm > controller.maxRpm) node.Fail("minRpm: above maxRpm");
}

// The centre is a link to another object, while radius and speed fall back to the component's own
// values when the node doesn't give them.
void ReadCircularMovement(CircularMovement& movement, const ContentNode& node,
                          PrefabContext& context) {
  context.Link(node, "centerObject", movement.centerObject);
  movement.radius = node.Float("radius", movement.radius);
  movement.speed = node.Float("speed", movement.speed);
}

// The render state is a nested object in the node. Its reader also receives the content itself,
// not just the node.
void ReadDriftEnvironment(DriftEnvironment& environment, const ContentNode& node,
                          PrefabContext& context) {
  environment.renderState = RenderState::Read(node.Object("renderState"), context.content());
}

// Reads its render state the same way as the drift environment, so both take the same nested
// layout, and adds the link to the finish object.
void ReadDragEnvironment(DragEnvironment& environment, const ContentNode& node,
                         PrefabContext& context) {
  environment.renderState = RenderState::Read(node.Object("renderState"), context.content());
  context.Link(node, "finish", environment.finish);
}

// References to components are delivered through callbacks that store a plain pointer. The spawner
// doesn't own what it points to, and nothing in this reader uses the pointers, so it doesn't
// depend on when they are filled in.
void ReadCoinsSpawner(CoinsSpawner& spawner, const ContentNode& node, PrefabContext& context) {
  context.ResolveComponent<DriftCarController>(
      node, "driftCarController",
      [&spawner](DriftCarController& c) { spawner.driftCarController = &c; });
  context.ResolveComponent<engine::ui::RectTransform>(
      node, "coinStartPosition",
      [&spawner](engine::ui::RectTransform& r) { spawner.coinStartPosition = &r; });
  context.ResolveComponent<engine::ui::Canvas>(
      node, "canvas", [&spawner](engine::ui::Canvas& c) { spawner.canvas = &c; });
}

// The callbacks capture the coin by reference, so it has to stay at the same address until they
// have run.
void ReadCoin(Coin& coin, const ContentNode& node, PrefabContext& context) {
  context.ResolveComponent<engine::ui::RectTransform>(
      node, "popUpRectTransform",
      [&coin](engine::ui::RectTransform& r) { coin.popUpRectTransform = &r; });
  context.ResolveComponent<engine::ui::Image>(node, "image",
                                              [&coin](engine::ui::Image& i) { coin.image = &i; });
  context.ResolveComponent<engine::ui::Text>(
      node, "amountText", [&coin](engine::ui::Text& t) { coin.amountText = &t; });
}

void ReadMoney(Money& money, const ContentNode& node, PrefabContext& context) {
  context.ResolveComponent<engine::ui::Text>(
      node, "moneyText", [&money](engine::ui::Text& t) { money.moneyText = &t; });
  context.Link(node, "coinImage", money.coinImage);
  // Vec3 is called without a fallback, unlike the Float reads above, so the key is tested first.
  // Without it, the strength set in the class stays.
  if (node.Has("blinkStrength")) money.blinkStrength = node.Vec3("blinkStrength");
}

// The three upgrades are components in their own right, registered and bound separately below; the
// service only keeps pointers to them.
void ReadCarUpgradeService(CarUpgradeService& service, const ContentNode& node,
                           PrefabContext& context) {
  context.ResolveComponent<TireUpgrade>(node, "tireUpgrade",
                                        [&service](TireUpgrade& u) { service.tireUpgrade = &u; });
  context.ResolveComponent<PowerUpgrade>(
      node, "powerUpgrade", [&service](PowerUpgrade& u) { service.powerUpgrade = &u; });
  context.ResolveComponent<IncomeUpgrade>(
      node, "incomeUpgrade", [&service](IncomeUpgrade& u) { service.incomeUpgrade = &u; });
}

void ReadAudioService(AudioService& service, const ContentNode& node, PrefabContext& context) {
  context.ResolveComponent<engine::AudioSource>(
      node, "audioSource", [&service](engine::AudioSource& s) { service.audioSource = &s; });
  // The two switch sounds are kept as strings from the node, not resolved to objects here as the
  // audio source is.
  service.goodSwitch = node.String("goodSwitch");
  service.badSwitch = node.String("badSwitch");
}

}  // namespace

// The name strings are independent of the C++ types: renaming a class doesn't change the name its
// component is registered under, and content that uses the old name has to be changed along with
// the string.
void RegisterDriftComponents(engine::ComponentRegistry& registry, ServiceBindings& services) {
  registry.Register<DriftCarController>("DriftCarController", &ReadDriftCarController);
  registry.Register<CircularMovement>("CircularMovement", &ReadCircularMovement);
  registry.Register<DriftEnvironment>("DriftEnvironment", &ReadDriftEnvironment);
  registry.Register<DragEnvironment>("DragEnvironment", &ReadDragEnvironment);
  registry.Register<CoinsSpawner>("CoinsSpawner", &ReadCoinsSpawner);
  registry.Register<Coin>("Coin", &ReadCoin);
  registry.Register<Money>("Money", &ReadMoney);
  registry.Register<CarUpgradeService>("CarUpgradeService", &ReadCarUpgradeService);
  // From here on, most classes take nothing from their node, so they need no reader. To give one a
  // content field, write a reader and switch its line to Register.
  registry.RegisterWithoutFields<EngineLimiter>("EngineLimiter");
  registry.RegisterWithoutFields<DriftReward>("DriftReward");
  registry.RegisterWithoutFields<DriftRaceController>("DriftRaceController");
  registry.RegisterWithoutFields<PowerUpgrade>("PowerUpgrade");
  registry.RegisterWithoutFields<IncomeUpgrade>("IncomeUpgrade");
  registry.RegisterWithoutFields<TireUpgrade>("TireUpgrade");
  registry.RegisterWithoutFields<SpeedReward>("SpeedReward");
  registry.RegisterWithoutFields<IncomeReward>("IncomeReward");
  registry.RegisterWithoutFields<CarTuningService>("CarTuningService");
  registry.Register<AudioService>("AudioService", &ReadAudioService);
  registry.RegisterWithoutFields<SpeedUnitService>("SpeedUnitService");

  // Not every component above is bound: the two environments, the coin spawner, the coin and the
  // money display are registered for content only. A class that is both needs a line in each
  // group.
  services.SceneObject<CarTuningService>("CarTuningService");
  services.SceneObject<SpeedUnitService>("SpeedUnitService");
  services.SceneObject<DriftRaceController>("DriftRaceController");
  services.SceneObject<DriftCarController>("DriftCarController");
  services.SceneObject<CircularMovement>("CircularMovement");
  services.SceneObject<EngineLimiter>("EngineLimiter");
  services.SceneObject<DriftReward>("DriftReward");
  services.SceneObject<CarUpgradeService>("CarUpgradeService");
  services.SceneObject<IncomeUpgrade>("IncomeUpgrade");
  services.SceneObject<PowerUpgrade>("PowerUpgrade");
  services.SceneObject<TireUpgrade>("TireUpgrade");
  services.SceneObject<IncomeReward>("IncomeReward");
  services.SceneObject<SpeedReward>("SpeedReward");
  // The one binding here that isn't a scene object; it has no component registration above, so
  // content can't create it through this function's names.
  services.ContainerMade<RenderingSettings>("RenderingSettings");
  services.SceneObject<AudioService>("AudioService");
}

}  // namespace tl
