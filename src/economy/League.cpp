#include "economy/League.h"

#include <algorithm>

#include "car/CarModel.h"
#include "engine/ContentNode.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "shared/DragEnvironment.h"
#include "shared/DriftEnvironment.h"

namespace tl {

namespace {

// The largest price, base value, increase or reward a league may name: money is a float, and
// every whole number up to here survives the trip to a float and back to an int.
constexpr int kMaxAmount = 1'000'000'000;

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
  // The name is shown, and ends every saved key of the league.
  if (std::any_of(league.nameLeague.begin(), league.nameLeague.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
    node.Field("nameLeague").Fail("a league name cannot hold a control character or NUL byte");
  }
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
    const int value = price.AsInt();
    if (value < 0 || value > kMaxAmount) {
      price.Fail("must be between 0 and " + std::to_string(kMaxAmount) + ", got " +
                 std::to_string(value));
    }
    league.allTuningPrice.push_back(value);
  }
  if (league.allTuningPrice.empty()) {
    node.Field("allTuningPrice").Fail("a league needs the prices of its tuning items");
  }
  league.baseValue = node.IntIn("baseValue", 0, kMaxAmount);
  league.upgradeIncrease = node.IntIn("upgradeIncrease", 0, kMaxAmount);
  league.incomeBaseValue = node.IntIn("incomeBaseValue", 0, kMaxAmount);
  league.incomeIncreaseValue = node.IntIn("incomeIncreaseValue", 0, kMaxAmount);
  league.powerIncreaseValue = node.IntIn("powerIncreaseValue", 0, kMaxAmount);
  league.rewardForLose = node.FloatIn("rewardForLose", 0, kMaxAmount);
  league.rewardForWin = node.FloatIn("rewardForWin", 0, kMaxAmount);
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
