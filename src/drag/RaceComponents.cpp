/*
 * Connects the race scenes' components to the content that describes them. Each component type has
 * a reader that gets the component, its content node and a context, and asks the context to
 * resolve named fields; the answers arrive through callbacks that store a pointer in the
 * component. The Ref and Refs helpers choose the kind of lookup from the type of the member being
 * filled. RegisterRaceComponents, the one function visible outside, ties type names to readers and
 * tells the service bindings which objects belong to a scene and which the container makes.
 */
#include "drag/RaceComponents.h"

#include <array>
#include <string>
#include <vector>

#include "boot/SdkEventHandler.h"
#include "boot/ServiceBindings.h"
#include "drag/AiDragMovement.h"
#include "drag/CarStatsUI.h"
#include "drag/DragCarMovement.h"
#include "drag/DragRaceController.h"
#include "drag/EnemyCarUpgradeService.h"
#include "drag/ModelLoader.h"
#include "drift/CameraFollow.h"
#include "drift/CameraStateChanger.h"
#include "drift/DriftCarController.h"
#include "drift/DriftRaceController.h"
#include "drift/RenderingSettings.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/CarTuningService.h"
#include "progression/CarUpgradeService.h"
#include "progression/EndRaceScreen.h"
#include "progression/League.h"
#include "progression/LeagueControlService.h"
#include "progression/LevelPanelSwitcher.h"
#include "progression/Money.h"
#include "progression/Roulette.h"
#include "progression/UiController.h"
#include "screens/LoadingScreenService.h"
#include "screens/SpeedUnitService.h"
#include "screens/TutorialControlService.h"

namespace tl {

namespace {

using engine::ContentNode;
using engine::PrefabContext;
namespace ui = engine::ui;

// Fills one pointer with the component the content names; T is deduced from the member, so a call
// gives only the field name. The callback captures the caller's member, not a local, so it stays
// valid after this function returns for as long as the component exists at the same address.
template <class T>
void Ref(PrefabContext& context, const ContentNode& node, const char* field, T*& target) {
  context.ResolveComponent<T>(node, field, [&target](T& found) { target = &found; });
}

// Members that point at a whole object land here: a non-template overload wins over the template
// when both fit equally well, which keeps GameObject from being looked up as if it were a
// component.
void Ref(PrefabContext& context, const ContentNode& node, const char* field,
         engine::GameObject*& target) {
  context.ResolveObject(node, field, [&target](engine::GameObject& found) { target = &found; });
}

// A transform is reached through the object that carries it, so the content names the object and
// the callback takes its transform.
void Ref(PrefabContext& context, const ContentNode& node, const char* field,
         engine::Transform*& target) {
  context.ResolveObject(node, field,
                        [&target](engine::GameObject& found) { target = &found.transform(); });
}

// The copy loops in Refs run to the array's size, not the list's, so the two must agree. For an
// array of 5, a field with 4 entries fails with "expected 5 entries, one per level panel"; a list
// of 6 is refused too, so that no entry is dropped unnoticed.
void RequireOnePerPanel(const ContentNode& node, const char* field, size_t panels) {
  if (node.Array(field).size() != panels) {
    node.Field(field).Fail("expected " + std::to_string(panels) + " entries, one per level panel");
  }
}

// A field naming one element per level panel.
template <class T, size_t N>
void Refs(PrefabContext& context, const ContentNode& node, const char* field,
          std::array<T*, N>& targets) {
  // N comes from the member's declared array size, so changing that size also changes how many
  // entries the content has to give. Content order is kept: entry i ends up in targets[i].
  RequireOnePerPanel(node, field, N);
  context.ResolveComponents<T>(node, field, [&targets](std::vector<T*> found) {
    for (size_t i = 0; i < N; ++i) targets[i] = found[i];
  });
}

// Tick marks are UI objects: found through their rectangles.
template <size_t N>
void Refs(PrefabContext& context, const ContentNode& node, const char* field,
          std::array<engine::GameObject*, N>& targets) {
  RequireOnePerPanel(node, field, N);
  // The rectangle serves only for the lookup; what is kept is the object it sits on, at the same
  // index.
  context.ResolveComponents<ui::RectTransform>(node, field,
                                               [&targets](std::vector<ui::RectTransform*> found) {
                                                 for (size_t i = 0; i < N; ++i)
                                                   targets[i] = &found[i]->gameObject();
                                               });
}

// The strings are keys in the content and the members are C++ names. They match by convention
// only, so renaming a member needs no change in the content, while renaming a string does.
void ReadDragRaceController(DragRaceController& c, const ContentNode& node,
                            PrefabContext& context) {
  Ref(context, node, "environment", c.environment);
  Ref(context, node, "startAi", c.startAi);
  Ref(context, node, "startLine", c.startLine);
  Ref(context, node, "finishLine", c.finishLine);
}

// The order of these lines does not matter, since each callback writes only its own member.
void ReadCarStatsUI(CarStatsUI& c, const ContentNode& node, PrefabContext& context) {
  Ref(context, node, "tachometerArrow", c.tachometerArrow);
  Ref(context, node, "currentGearText", c.currentGearText);
  Ref(context, node, "previousGearText", c.previousGearText);
  Ref(context, node, "nextGearText", c.nextGearText);
  Ref(context, node, "speedText", c.speedText);
  Ref(context, node, "rpmText", c.rpmText);
  Ref(context, node, "tachometerGlow", c.tachometerGlow);
}

// Nothing is tested with Has first, unlike in the league reader: drift and drag fields alike are
// requested wherever this component appears.
void ReadUiController(UiController& c, const ContentNode& node, PrefabContext& context) {
  Ref(context, node, "countdownText", c.countdownText);
  Ref(context, node, "raceDifficultyText", c.raceDifficultyText);
  Ref(context, node, "greenZoneImage", c.greenZoneImage);
  Ref(context, node, "dragSpeedLineEffect", c.dragSpeedLineEffect);
  Ref(context, node, "dragNitroEffect", c.dragNitroEffect);
  Ref(context, node, "dragButton", c.dragButton);
  Ref(context, node, "driftPanel", c.driftPanel);
  Ref(context, node, "dragPanel", c.dragPanel);
  Ref(context, node, "dragBarsPanel", c.dragBarsPanel);
  Ref(context, node, "dragBarPlayer", c.dragBarPlayer);
  Ref(context, node, "dragBarPlayerMark", c.dragBarPlayerMark);
  Ref(context, node, "dragBarOpponent", c.dragBarOpponent);
  Ref(context, node, "endRaceScreen", c.endRaceScreen);
  Ref(context, node, "tapToStart", c.tapToStart);
  Ref(context, node, "moneyPanel", c.moneyPanel);
  Ref(context, node, "barFill", c.barFill);
  Ref(context, node, "driftLimitBarText", c.driftLimitBarText);
}

// Handles two kinds of data: the leagues, read here from files of their own, and the league
// buttons, linked only where the scene has them.
void ReadLeagueControlService(LeagueControlService& c, const ContentNode& node,
                              PrefabContext& context) {
  // The loader handed to each league works with the global registry, so component types used by
  // league templates have to be registered there before this runs.
  const engine::PrefabLoader prefabs(context.content(), engine::ComponentRegistry::Global());
  for (const ContentNode& file : node.Array("allLeagues")) {
    // Appended in the order of the content's list, which therefore decides each league's index:
    // starting from an empty vector, the third file becomes allLeagues[2].
    c.allLeagues.push_back(League::Read(context.content().Load(file.AsString()), prefabs));
  }
  // Tested before the early return below, so that the rule also holds for scenes without league
  // buttons.
  if (c.allLeagues.empty()) node.Field("allLeagues").Fail("the game needs at least one league");
  // The league buttons belong to the home screen; a scene without them shows no buttons.
  if (!node.Has("nextLeague")) return;
  // The presence of nextLeague stands for the whole group: once it is there, the other seven links
  // are requested too. Without it all eight members keep the values they had.
  Ref(context, node, "nextLeague", c.nextLeague);
  Ref(context, node, "nextLeagueImage", c.nextLeagueImage);
  Ref(context, node, "reachLevelImage", c.reachLevelImage);
  Ref(context, node, "nextLeagueText", c.nextLeagueText);
  Ref(context, node, "reachLevelText", c.reachLevelText);
  Ref(context, node, "previousLeague", c.previousLeague);
  Ref(context, node, "previousLeagueImage", c.previousLeagueImage);
  Ref(context, node, "previousLeagueText", c.previousLeagueText);
}

void ReadLevelPanelSwitcher(LevelPanelSwitcher& c, const ContentNode& node,
                            PrefabContext& context) {
  // Entry i of each list lands at index i of its own array, so the three lists must name the
  // panels in the same order for one index to mean one panel.
  Refs(context, node, "allLevelsImages", c.allLevelsImages);
  Refs(context, node, "allLevelsCompleteImages", c.allLevelsCompleteImages);
  Refs(context, node, "allLevelsText", c.allLevelsText);
}

// The win and lose screens have separate time texts and buttons, and both sets are linked here,
// before a result is known.
void ReadEndRaceScreen(EndRaceScreen& c, const ContentNode& node, PrefabContext& context) {
  Ref(context, node, "winVfx", c.winVfx);
  Ref(context, node, "winScreen", c.winScreen);
  Ref(context, node, "nextCarPanel", c.nextCarPanel);
  Ref(context, node, "nextCarImageClosed", c.nextCarImageClosed);
  Ref(context, node, "nextCarImageOpen", c.nextCarImageOpen);
  Ref(context, node, "cupImageOfNextLeague", c.cupImageOfNextLeague);
  Ref(context, node, "levelsCompleteText", c.levelsCompleteText);
  Ref(context, node, "youTimeTextWin", c.youTimeTextWin);
  Ref(context, node, "differenceTextWin", c.differenceTextWin);
  Ref(context, node, "opponentTimeTextWin", c.opponentTimeTextWin);
  Ref(context, node, "noThanksButton", c.noThanksButton);
  Ref(context, node, "rewardButton", c.rewardButton);
  Ref(context, node, "loseScreen", c.loseScreen);
  Ref(context, node, "rewardText", c.rewardText);
  Ref(context, node, "youTimeTextLose", c.youTimeTextLose);
  Ref(context, node, "differenceTextLose", c.differenceTextLose);
  Ref(context, node, "opponentTimeTextLose", c.opponentTimeTextLose);
  Ref(context, node, "loseRewardButton", c.loseRewardButton);
  Ref(context, node, "roulette", c.roulette);
}

// Roulette and EndRaceScreen point at each other. Each reader fills only its own side, so a change
// to this link has to be made in both.
void ReadRoulette(Roulette& c, const ContentNode& node, PrefabContext& context) {
  Ref(context, node, "endRaceScreen", c.endRaceScreen);
  Ref(context, node, "adRewardValue", c.adRewardValue);
  Ref(context, node, "adRewardIndex", c.adRewardIndex);
  Ref(context, node, "baseValue", c.baseValue);
  Ref(context, node, "arrowPointer", c.arrowPointer);
}

}  // namespace

// A type read from a scene and also offered as a service needs two entries, one in each block: the
// binding for those who depend on it and the reader that fills its fields.
void RegisterRaceComponents(engine::ComponentRegistry& registry, ServiceBindings& services) {
  services.SceneObject<EndRaceScreen>("EndRaceScreen");
  services.SceneObject<UiController>("UiController");
  services.SceneObject<CarStatsUI>("CarStatsUI");
  services.SceneObject<LevelPanelSwitcher>("LevelPanelSwitcher");
  services.SceneObject<DragRaceController>("DragRaceController");
  services.SceneObject<LeagueControlService>("LeagueControlService");
  // These two are made by the container and not read from a scene, which is why they have no
  // reader below.
  services.ContainerMade<ModelLoader>("ModelLoader");
  services.ContainerMade<SdkEventHandler>("SdkEventHandler");

  registry.Register<DragRaceController>("DragRaceController", &ReadDragRaceController);
  registry.Register<CarStatsUI>("CarStatsUI", &ReadCarStatsUI);
  registry.Register<UiController>("UiController", &ReadUiController);
  registry.Register<LeagueControlService>("LeagueControlService", &ReadLeagueControlService);
  registry.Register<LevelPanelSwitcher>("LevelPanelSwitcher", &ReadLevelPanelSwitcher);
  registry.Register<EndRaceScreen>("EndRaceScreen", &ReadEndRaceScreen);
  // Has a reader but no service binding above; EndRaceScreen gets it through its own roulette
  // link.
  registry.Register<Roulette>("Roulette", &ReadRoulette);
}

}  // namespace tl
