/*
 * Turns saved counters into the level strip and moves them on after a won race. The per-league
 * getters and setters build their key from the league current at the moment of the call, so after
 * a league change the same calls read and write another league's counters. NextLevel tests the
 * gate, advances the counters and redraws; UpdateLevelUI sets pictures and ticks, then hands over
 * to UpdateText for the numbers and the gate picture. The league's pictures have to be copied into
 * allSprites before a redraw, which is why Awake fetches them and Start draws.
 */
#include "economy/LevelPanelSwitcher.h"

#include "economy/LeagueControlService.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tl {

void LevelPanelSwitcher::Construct(LeagueControlService& leagueControlService) {
  _leagueControlService = &leagueControlService;
}

void LevelPanelSwitcher::Awake() { SetSpritesFromLeague(); }

void LevelPanelSwitcher::Start() { UpdateLevelUI(); }

int LevelPanelSwitcher::currentLevel() const {
  return engine::PlayerPrefs::GetInt(_leagueControlService->LeagueKey(kCurrentLevelKey), 0);
}
void LevelPanelSwitcher::SetCurrentLevel(int value) {
  engine::PlayerPrefs::SetInt(_leagueControlService->LeagueKey(kCurrentLevelKey), value);
}
int LevelPanelSwitcher::currentUiLevelConcreteLeague() const {
  return engine::PlayerPrefs::GetInt(_leagueControlService->LeagueKey(kCurrentUiLevelKey), 1);
}
void LevelPanelSwitcher::SetCurrentUiLevelConcreteLeague(int value) {
  engine::PlayerPrefs::SetInt(_leagueControlService->LeagueKey(kCurrentUiLevelKey), value);
}
// Shares its base key with the league-local number but leaves out the league's name, so
// "CurrentUiLevel" is the game-wide number and "CurrentUiLevelRookie" the one of the league
// Rookie.
int LevelPanelSwitcher::currentUiLevel() const {
  return engine::PlayerPrefs::GetInt(kCurrentUiLevelKey, 1);
}
void LevelPanelSwitcher::SetCurrentUiLevel(int value) {
  engine::PlayerPrefs::SetInt(kCurrentUiLevelKey, value);
}
int LevelPanelSwitcher::isNextLeagueOpen() const {
  return engine::PlayerPrefs::GetInt(_leagueControlService->LeagueKey(kIsNextLeagueOpenKey), 0);
}
void LevelPanelSwitcher::SetIsNextLeagueOpen(int value) {
  engine::PlayerPrefs::SetInt(_leagueControlService->LeagueKey(kIsNextLeagueOpenKey), value);
}

void LevelPanelSwitcher::NextLevel() {
  TryToOpenNextLeague();
  SetCurrentLevel(currentLevel() + 1);
  SetCurrentUiLevel(currentUiLevel() + 1);
  SetCurrentUiLevelConcreteLeague(currentUiLevelConcreteLeague() + 1);
  UpdateLevelUI();
  // The index is stored one past the end for a moment: with three opponents, a win at index 2
  // writes 3 and then 0. The redraw in between is unaffected, as the panels follow the level
  // number and not this index.
  if (currentLevel() == _leagueControlService->GetCountUniqueEnemies()) SetCurrentLevel(0);
}

void LevelPanelSwitcher::TryToOpenNextLeague() {
  // Only the gate level itself opens the gate; it is tested before the number advances.
  if (currentUiLevelConcreteLeague() != _leagueControlService->GetLevelForUpLeague()) return;
  SetIsNextLeagueOpen(1);
  // Comes after the flag is saved, because the button is drawn from the state of the gate.
  _leagueControlService->ChangeColorLeagueButton();
}

void LevelPanelSwitcher::UpdateLevelUI() {
  const int level = currentUiLevelConcreteLeague();
  // C++'s remainder takes the dividend's sign, so the first level of the game gives -1: no ticks.
  const int remainder = (level - 2) % LevelsPerSet;
  // Level 2 gives 0 and ticks one panel, level 5 gives 3 and ticks four. Level 6 gives 4, which
  // would tick all five panels of a set just begun, so it becomes -1.
  const int lastTick = remainder < 4 ? remainder : -1;
  for (int i = 0; i < LevelsPerSet; ++i) {
    // Five consecutive values hold exactly one multiple of five, so one panel gets the marked
    // picture and the other four the ordinary one.
    allLevelsImages[i]->SetSprite((i + level - 1) % LevelsPerSet == 0 ? allSprites[1]
                                                                      : allSprites[0]);
    allLevelsCompleteImages[i]->SetActive(i <= lastTick);
  }
  // The marked picture belongs one panel to the left of where the loop put it.
  const std::string first = allLevelsImages[0]->sprite();
  // Going upwards, each panel reads its right neighbour before that neighbour is overwritten; only
  // the first panel's picture has to be kept aside for the last.
  for (int i = 0; i + 1 < LevelsPerSet; ++i)
    allLevelsImages[i]->SetSprite(allLevelsImages[i + 1]->sprite());
  allLevelsImages[LevelsPerSet - 1]->SetSprite(first);
  // Has to come last: it puts the gate picture over whatever the steps above gave that panel.
  UpdateText();
}

void LevelPanelSwitcher::UpdateText() {
  const int level = currentUiLevelConcreteLeague();
  const int gate = _leagueControlService->GetLevelForUpLeague();
  for (int j = 0; j < LevelsPerSet; ++j) {
    // Integer division finds the start of the set: level 7 gives 6 / 5 * 5 = 5, so the labels read
    // 6 to 10. Level 5 still gives 0 and shows 1 to 5.
    const int number = (level - 1) / LevelsPerSet * LevelsPerSet + j + 1;
    allLevelsText[j]->SetText(std::to_string(number));
    if (number != gate) continue;
    allLevelsText[j]->SetText("");
    engine::GameObject* panel = allLevelsText[j]->gameObject().parent();
    panel->GetComponent<engine::ui::Image>()->SetSprite(level == gate ? allSprites[3]
                                                                      : allSprites[2]);
  }
}

void LevelPanelSwitcher::SetSpritesFromLeague() {
  // The redraw uses indices 0 to 3, so the league's list needs at least four pictures.
  allSprites = _leagueControlService->GetLevelPanelSprites();
}

void LevelPanelSwitcher::WriteSnapshot(nlohmann::json& game) const {
  nlohmann::json& level = game["level"];
  level["opponent"] = currentLevel();
  level["local"] = currentUiLevelConcreteLeague();
  level["global"] = currentUiLevel();
  level["nextLeagueOpen"] = isNextLeagueOpen();
}

void LevelPanelSwitcher::DescribeFields(engine::Fields<LevelPanelSwitcher>& fields) {
  fields.Links("allLevelsImages", &LevelPanelSwitcher::allLevelsImages);
  // The tick marks are UI objects: found through their rectangles.
  fields.Read(
      [](LevelPanelSwitcher& c, const engine::ContentNode& node, engine::PrefabContext& context) {
        // The target array has a fixed size and the loop below reads one found rectangle for each
        // of its places, so the count is checked first.
        if (node.Array("allLevelsCompleteImages").size() != LevelsPerSet)
          node.Field("allLevelsCompleteImages")
              .Fail("expected " + std::to_string(LevelsPerSet) + " entries");
        context.ResolveComponents<engine::ui::RectTransform>(
            node, "allLevelsCompleteImages", [&c](std::vector<engine::ui::RectTransform*> found) {
              for (size_t i = 0; i < LevelsPerSet; ++i)
                c.allLevelsCompleteImages[i] = &found[i]->gameObject();
            });
      });
  fields.Links("allLevelsText", &LevelPanelSwitcher::allLevelsText);
}

}  // namespace tl
