// One league as authored: the player's car, the drift arena, the opponents met in order, the
// pool of drag strips, prices and increments, race rewards, and the pictures and colour the
// league is shown with. nameLeague is also the suffix of every per-league saved key, so a
// league's name must never change once players have saved under it.
#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ContentNode;
class GameObject;
class PrefabLoader;
}  // namespace engine

namespace tl {

class CarModel;
class DragEnvironment;
class DriftEnvironment;

struct League {
  std::string nameLeague;
  // The file the league was read from, for messages about it.
  std::string contentFile;
  CarModel* carModel = nullptr;
  DriftEnvironment* driftEnvironment = nullptr;
  std::vector<CarModel*> enemyCarModels;
  std::vector<DragEnvironment*> allDragEnvironments;
  std::vector<int> allTuningPrice;
  int baseValue = 0;
  int upgradeIncrease = 0;
  int incomeBaseValue = 0;
  int incomeIncreaseValue = 0;
  int powerIncreaseValue = 0;
  float rewardForLose = 0;
  float rewardForWin = 0;
  std::string buttonSprite;
  std::string reachImageSprite;
  glm::vec4 textColor{1};
  std::string nextLeagueCup;
  std::string nextCarClosed;
  std::string nextCarOpen;
  std::string currentLeagueImageForPopUp;
  std::vector<std::string> levelPanelsSprites;  // ordinary, marked, gate, gate when current
  int levelToUpLeague = 0;

  // The templates the pointers above point into; a league keeps them loaded.
  std::vector<std::shared_ptr<const engine::GameObject>> templates;

  // Reads a league file; each template field names a prefab file.
  static League Read(const engine::ContentNode& node, const engine::PrefabLoader& prefabs);
};

}  // namespace tl
