// Counts the drag races won and draws the home screen's level strip: the five panels of the set
// holding the coming race, ticks on the levels of the set already won and the gate level's own
// picture. Each league keeps its own opponent index and level number, and a game-wide level
// number runs alongside. Winning the gate level opens the next league for good.
// All counters live in the saved preferences, under keys suffixed with the league's name.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "shared/SnapshotSource.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace tl {

class LeagueControlService;

class LevelPanelSwitcher : public engine::Behaviour<LevelPanelSwitcher>, public SnapshotSource {
 public:
  static void DescribeFields(engine::Fields<LevelPanelSwitcher>& fields);
  static constexpr int LevelsPerSet = 5;
  // The saved counters: the opponent index, from 0, and the level number, from 1, of each league
  // (suffixed with its name), the level the player sees, counted over every league from 1, and
  // each league's open gate (1).
  static constexpr const char* kCurrentLevelKey = "CurrentLevel";
  static constexpr const char* kCurrentUiLevelKey = "CurrentUiLevel";
  static constexpr const char* kIsNextLeagueOpenKey = "IsNextLeagueOpen";

  std::array<engine::ui::Image*, LevelsPerSet> allLevelsImages{};
  std::array<engine::GameObject*, LevelsPerSet> allLevelsCompleteImages{};
  // Each label's parent object carries its panel's image.
  std::array<engine::ui::Text*, LevelsPerSet> allLevelsText{};
  // The league's panel pictures: ordinary, marked, gate, gate when it is the coming race.
  std::vector<std::string> allSprites;

  void Construct(LeagueControlService& leagueControlService);

  // Opponent index of the coming race in this league; wraps after the last opponent.
  int currentLevel() const;
  // League-local number of the coming race, from 1; never wraps.
  int currentUiLevelConcreteLeague() const;
  // Game-wide number of the coming race, from 1.
  int currentUiLevel() const;
  // 1 once this league's gate level has been won.
  int isNextLeagueOpen() const;
  // The set of five panels shown: 0 for levels 1-5, 1 for 6-10, ...
  int currentGroup() const { return (currentUiLevelConcreteLeague() - 1) / LevelsPerSet; }

  // Records a won race: opens the gate if it was the gate level, then advances the counters.
  void NextLevel();
  void TryToOpenNextLeague();
  void UpdateLevelUI();
  void UpdateText();
  void SetSpritesFromLeague();
  bool IsNextLeagueOpen() const { return isNextLeagueOpen() == 1; }

  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetCurrentLevel(int value);
  void SetCurrentUiLevelConcreteLeague(int value);
  void SetCurrentUiLevel(int value);
  void SetIsNextLeagueOpen(int value);

  LeagueControlService* _leagueControlService = nullptr;
};

}  // namespace tl
