#include "economy/League.h"

#include "car/CarModel.h"
#include "engine/ContentNode.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "shared/DragEnvironment.h"
#include "shared/DriftEnvironment.h"

namespace tl {

namespace {

// Loads the template a field names and hands back its root component of type T.
template <class T>
T* LoadRoot(League& league, const engine::ContentNode& field, const engine::PrefabLoader& prefabs,
            const char* what) {
  std::shared_ptr<const engine::GameObject> loaded = prefabs.LoadTemplate(field);
  T* root = loaded->GetComponent<T>();
  if (!root) field.Fail(std::string("the template has no ") + what + " at its root");
  league.templates.push_back(std::move(loaded));
  return root;
}

std::vector<std::string> Strings(const engine::ContentNode& node, std::string_view name) {
  std::vector<std::string> strings;
  for (const engine::ContentNode& item : node.Array(name)) strings.push_back(item.AsString());
  return strings;
}

}  // namespace

League League::Read(const engine::ContentNode& node, const engine::PrefabLoader& prefabs) {
  League league;
  league.contentFile = node.File();
  league.nameLeague = node.String("nameLeague");
  if (league.nameLeague.empty()) node.Field("nameLeague").Fail("a league needs a name");
  league.carModel = LoadRoot<CarModel>(league, node.Field("carModel"), prefabs, "CarModel");
  league.driftEnvironment = LoadRoot<DriftEnvironment>(league, node.Field("driftEnvironment"),
                                                       prefabs, "DriftEnvironment");
  for (const engine::ContentNode& enemy : node.Array("enemyCarModels")) {
    league.enemyCarModels.push_back(LoadRoot<CarModel>(league, enemy, prefabs, "CarModel"));
  }
  // Every league needs an opponent: the level counter wraps its index at the opponent count.
  if (league.enemyCarModels.empty()) node.Field("enemyCarModels").Fail("a league needs opponents");
  for (const engine::ContentNode& track : node.Array("allDragEnvironments")) {
    league.allDragEnvironments.push_back(
        LoadRoot<DragEnvironment>(league, track, prefabs, "DragEnvironment"));
  }
  if (league.allDragEnvironments.empty()) {
    node.Field("allDragEnvironments").Fail("a league needs a drag strip to race on");
  }
  for (const engine::ContentNode& price : node.Array("allTuningPrice")) {
    league.allTuningPrice.push_back(price.AsInt());
  }
  if (league.allTuningPrice.empty()) {
    node.Field("allTuningPrice").Fail("a league needs the prices of its tuning items");
  }
  league.baseValue = node.Int("baseValue");
  league.upgradeIncrease = node.Int("upgradeIncrease");
  league.incomeBaseValue = node.Int("incomeBaseValue");
  league.incomeIncreaseValue = node.Int("incomeIncreaseValue");
  league.powerIncreaseValue = node.Int("powerIncreaseValue");
  league.rewardForLose = node.Float("rewardForLose");
  if (league.rewardForLose < 0) node.Field("rewardForLose").Fail("a reward cannot be negative");
  league.rewardForWin = node.Float("rewardForWin");
  league.buttonSprite = node.String("buttonSprite");
  league.reachImageSprite = node.String("reachImageSprite");
  league.textColor = node.Color("textColor");
  league.nextLeagueCup = node.String("nextLeagueCup");
  league.nextCarClosed = node.String("nextCarClosed");
  league.nextCarOpen = node.String("nextCarOpen");
  league.currentLeagueImageForPopUp = node.String("currentLeagueImageForPopUp");
  league.levelPanelsSprites = Strings(node, "levelPanelsSprites");
  if (league.levelPanelsSprites.size() < 4) {
    node.Field("levelPanelsSprites").Fail("the level strip needs four pictures");
  }
  league.levelToUpLeague = node.Int("levelToUpLeague");
  // Level 0 is never beaten: the gate to the next league would never open.
  if (league.levelToUpLeague < 1) node.Field("levelToUpLeague").Fail("must be 1 or more");
  return league;
}

}  // namespace tl
