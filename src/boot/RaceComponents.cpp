/*
 * Reads the drag race, league, level panel and end-of-race components from content, and binds the
 * services among them. Most readers only link named scene objects into a component's pointers; the
 * league reader also loads further files, and the level panel reader first checks that its lists
 * have the right length. RegisterRaceComponents ties it together by binding the services into the
 * given ServiceBindings and pairing each content type name with its reader.
 */
#include "boot/RaceComponents.h"

#include <array>
#include <string>
#include <vector>

#include "boot/ServiceBindings.h"
#include "camera/CameraFollow.h"
#include "camera/CameraStateChanger.h"
#include "drag/AiDragMovement.h"
#include "drag/CarStatsUI.h"
#include "drag/DragCarMovement.h"
#include "drag/DragRaceController.h"
#include "drag/EnemyCarUpgradeService.h"
#include "drag/ModelLoader.h"
#include "drift/DriftCarController.h"
#include "drift/DriftRaceController.h"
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
#include "progression/SdkEventHandler.h"
#include "progression/UiController.h"
#include "screens/LoadingScreenService.h"
#include "screens/SpeedUnitService.h"
#include "screens/TutorialControlService.h"
#include "shared/RenderingSettings.h"

namespace tl {

namespace {

using engine::ContentNode;
using engine::PrefabContext;
namespace ui = engine::ui;

// The panel count comes from the size of the component's array, so the content list must match it
// exactly. With five panels, a list of four fails with "expected 5 entries, one per level panel",
// and so does a list of six. A list that is too long is refused rather than cut short.
void RequireOnePerPanel(const ContentNode& node, const char* field, size_t panels) {
  if (node.Array(field).size() != panels) {
    node.Field(field).Fail("expected " + std::to_string(panels) + " entries, one per level panel");
  }
}

// A field naming one element per level panel.
template <class T, size_t N>
void Refs(PrefabContext& context, const ContentNode& node, const char* field,
          std::array<T*, N>& targets) {
  // The count is checked before the names are resolved, because the copy loop below indexes N
  // results without testing the size again.
  RequireOnePerPanel(node, field, N);
  // The array is captured by reference and filled inside the callback, so it must belong to the
  // component being read and not to a temporary. List order is kept: the first name goes to panel
  // index 0.
  context.ResolveComponents<T>(node, field, [&targets](std::vector<T*> found) {
    for (size_t i = 0; i < N; ++i) targets[i] = found[i];
  });
}

// Tick marks are UI objects: found through their rectangles.
template <size_t N>
void Refs(PrefabContext& context, const ContentNode& node, const char* field,
          std::array<engine::GameObject*, N>& targets) {
  // This overload is more specialised than the one above, so the compiler picks it whenever the
  // array holds GameObject pointers. A GameObject is not a component and cannot be resolved as
  // one, hence the detour.
  RequireOnePerPanel(node, field, N);
  context.ResolveComponents<ui::RectTransform>(node, field,
                                               [&targets](std::vector<ui::RectTransform*> found) {
                                                 // Stores the object that owns each rectangle; the
                                                 // rectangle itself is not kept.
                                                 for (size_t i = 0; i < N; ++i)
                                                   targets[i] = &found[i]->gameObject();
                                               });
}

void ReadDragRaceController(DragRaceController& c, const ContentNode& node,
                            PrefabContext& context) {
  context.Link(node, "environment", c.environment);
  context.Link(node, "startAi", c.startAi);
  context.Link(node, "startLine", c.startLine);
  context.Link(node, "finishLine", c.finishLine);
}

// Link is given no type, only the field name and the pointer to fill, so the declared type of each
// member decides what the name must lead to. Changing a member's type in CarStatsUI therefore
// changes what content has to supply. The same holds for the other readers built from Link calls.
void ReadCarStatsUI(CarStatsUI& c, const ContentNode& node, PrefabContext& context) {
  context.Link(node, "tachometerArrow", c.tachometerArrow);
  context.Link(node, "currentGearText", c.currentGearText);
  context.Link(node, "previousGearText", c.previousGearText);
  context.Link(node, "nextGearText", c.nextGearText);
  context.Link(node, "speedText", c.speedText);
  context.Link(node, "rpmText", c.rpmText);
  context.Link(node, "tachometerGlow", c.tachometerGlow);
}

// The strings are the content's field names and happen to equal the member names. Renaming a
// member is harmless to content, but changing a string breaks the scene files that use it.
void ReadUiController(UiController& c, const ContentNode& node, PrefabContext& context) {
  context.Link(node, "countdownText", c.countdownText);
  context.Link(node, "raceDifficultyText", c.raceDifficultyText);
  context.Link(node, "greenZoneImage", c.greenZoneImage);
  context.Link(node, "dragSpeedLineEffect", c.dragSpeedLineEffect);
  context.Link(node, "dragNitroEffect", c.dragNitroEffect);
  context.Link(node, "dragButton", c.dragButton);
  context.Link(node, "driftPanel", c.driftPanel);
  context.Link(node, "dragPanel", c.dragPanel);
  context.Link(node, "dragBarsPanel", c.dragBarsPanel);
  context.Link(node, "dragBarPlayer", c.dragBarPlayer);
  context.Link(node, "dragBarPlayerMark", c.dragBarPlayerMark);
  context.Link(node, "dragBarOpponent", c.dragBarOpponent);
  context.Link(node, "endRaceScreen", c.endRaceScreen);
  context.Link(node, "tapToStart", c.tapToStart);
  context.Link(node, "moneyPanel", c.moneyPanel);
  context.Link(node, "barFill", c.barFill);
  context.Link(node, "driftLimitBarText", c.driftLimitBarText);
}

// Leagues are read in full here, in the order content lists them, whereas the buttons are only
// linked to objects of the scene.
void ReadLeagueControlService(LeagueControlService& c, const ContentNode& node,
                              PrefabContext& context) {
  // Built on the global registry, so component types that a league's prefabs name must be
  // registered before this reader runs. The loader is a local and is gone when the reader returns;
  // a League must not keep a reference to it.
  const engine::PrefabLoader prefabs(context.content(), engine::ComponentRegistry::Global());
  // Each entry is the name of a content file, not an inline league. A scene listing two files ends
  // up with two leagues, at indices 0 and 1.
  for (const ContentNode& file : node.Array("allLeagues")) {
    c.allLeagues.push_back(League::Read(context.content().Load(file.AsString()), prefabs));
  }
  // Checked before the early return below, so a scene without league buttons still needs a league.
  if (c.allLeagues.empty()) node.Field("allLeagues").Fail("the game needs at least one league");
  // The league buttons belong to the home screen; a scene without them shows no buttons.
  if (!node.Has("nextLeague")) return;
  // The presence of nextLeague decides for all eight button fields. Once it is there, the other
  // seven are linked as well; without it, all eight pointers keep their defaults, and users of
  // them must expect that.
  context.Link(node, "nextLeague", c.nextLeague);
  context.Link(node, "nextLeagueImage", c.nextLeagueImage);
  context.Link(node, "reachLevelImage", c.reachLevelImage);
  context.Link(node, "nextLeagueText", c.nextLeagueText);
  context.Link(node, "reachLevelText", c.reachLevelText);
  context.Link(node, "previousLeague", c.previousLeague);
  context.Link(node, "previousLeagueImage", c.previousLeagueImage);
  context.Link(node, "previousLeagueText", c.previousLeagueText);
}

// The three lists run in parallel: index i in each belongs to the same level panel. Every list is
// checked against its own array's size, and the array's element type selects which Refs overload
// resolves it.
void ReadLevelPanelSwitcher(LevelPanelSwitcher& c, const ContentNode& node,
                            PrefabContext& context) {
  Refs(context, node, "allLevelsImages", c.allLevelsImages);
  Refs(context, node, "allLevelsCompleteImages", c.allLevelsCompleteImages);
  Refs(context, node, "allLevelsText", c.allLevelsText);
}

// Win and lose screens have separate time texts and buttons, so both sets are linked whatever the
// result of a race will be.
void ReadEndRaceScreen(EndRaceScreen& c, const ContentNode& node, PrefabContext& context) {
  context.Link(node, "winVfx", c.winVfx);
  context.Link(node, "winScreen", c.winScreen);
  context.Link(node, "nextCarPanel", c.nextCarPanel);
  context.Link(node, "nextCarImageClosed", c.nextCarImageClosed);
  context.Link(node, "nextCarImageOpen", c.nextCarImageOpen);
  context.Link(node, "cupImageOfNextLeague", c.cupImageOfNextLeague);
  context.Link(node, "levelsCompleteText", c.levelsCompleteText);
  context.Link(node, "youTimeTextWin", c.youTimeTextWin);
  context.Link(node, "differenceTextWin", c.differenceTextWin);
  context.Link(node, "opponentTimeTextWin", c.opponentTimeTextWin);
  context.Link(node, "noThanksButton", c.noThanksButton);
  context.Link(node, "rewardButton", c.rewardButton);
  context.Link(node, "loseScreen", c.loseScreen);
  context.Link(node, "rewardText", c.rewardText);
  context.Link(node, "youTimeTextLose", c.youTimeTextLose);
  context.Link(node, "differenceTextLose", c.differenceTextLose);
  context.Link(node, "opponentTimeTextLose", c.opponentTimeTextLose);
  context.Link(node, "loseRewardButton", c.loseRewardButton);
  context.Link(node, "roulette", c.roulette);
}

// The roulette names an endRaceScreen while EndRaceScreen names a roulette, so the two refer to
// each other. Content has to supply both names.
void ReadRoulette(Roulette& c, const ContentNode& node, PrefabContext& context) {
  context.Link(node, "endRaceScreen", c.endRaceScreen);
  context.Link(node, "adRewardValue", c.adRewardValue);
  context.Link(node, "adRewardIndex", c.adRewardIndex);
  context.Link(node, "baseValue", c.baseValue);
  context.Link(node, "arrowPointer", c.arrowPointer);
}

}  // namespace

// The six scene services are bound here and given readers below, because the scene creates them
// from content.
void RegisterRaceComponents(engine::ComponentRegistry& registry, ServiceBindings& services) {
  services.SceneObject<EndRaceScreen>("EndRaceScreen");
  services.SceneObject<UiController>("UiController");
  services.SceneObject<CarStatsUI>("CarStatsUI");
  services.SceneObject<LevelPanelSwitcher>("LevelPanelSwitcher");
  services.SceneObject<DragRaceController>("DragRaceController");
  services.SceneObject<LeagueControlService>("LeagueControlService");
  // These two are created by the container and not authored in a scene, so they have no reader and
  // no registered type name.
  services.ContainerMade<ModelLoader>("ModelLoader");
  services.ContainerMade<SdkEventHandler>("SdkEventHandler");

  registry.Register<DragRaceController>("DragRaceController", &ReadDragRaceController);
  registry.Register<CarStatsUI>("CarStatsUI", &ReadCarStatsUI);
  registry.Register<UiController>("UiController", &ReadUiController);
  registry.Register<LeagueControlService>("LeagueControlService", &ReadLeagueControlService);
  registry.Register<LevelPanelSwitcher>("LevelPanelSwitcher", &ReadLevelPanelSwitcher);
  registry.Register<EndRaceScreen>("EndRaceScreen", &ReadEndRaceScreen);
  // Roulette is a content type but not a bound service; EndRaceScreen gets hold of it through its
  // roulette field.
  registry.Register<Roulette>("Roulette", &ReadRoulette);
}

}  // namespace tl
