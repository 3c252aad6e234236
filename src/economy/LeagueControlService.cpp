/*
 * Holds the current league and moves the player between leagues. The index saved in PlayerPrefs
 * decides which one is current; InitializeLeague loads that entry into _currentLeague, redraws the
 * league buttons and announces the car and environment changes through events. Both league buttons
 * follow one path: request an interstitial, save the new index, initialize, then run
 * HideUiRoutine, which refreshes the upgrades and the level panel and locks the buttons for a
 * while. The list of leagues is read and checked in DescribeFields, and the rest relies on it not
 * being empty.
 */
#include "economy/LeagueControlService.h"

#include <algorithm>
#include <climits>
#include <random>

#include "car/CarModel.h"
#include "economy/CarUpgradeService.h"
#include "economy/LevelPanelSwitcher.h"
#include "economy/SdkEventHandler.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tl {

void LeagueControlService::Construct(CarUpgradeService& carUpgradeService,
                                     LevelPanelSwitcher& levelPanelSwitcher,
                                     SdkEventHandler& sdkEventHandler) {
  _carUpgradeService = &carUpgradeService;
  _levelPanelSwitcher = &levelPanelSwitcher;
  _sdkEventHandler = &sdkEventHandler;
}

// In a scene with league buttons, Construct must come before this, because redrawing them asks the
// level panel switcher whether the next league is open.
void LeagueControlService::Awake() { InitializeLeague(false); }

void LeagueControlService::Start() {
  if (previousLeague) previousLeague->onClick.AddListener([this] { LoadPreviousLeague(); });
  if (nextLeague) nextLeague->onClick.AddListener([this] { LoadNextLeague(); });
}

std::string LeagueControlService::LeagueKey(std::string_view name) const {
  return std::string(name) + GetCurrentLeagueName();
}

int LeagueControlService::currentLeagueValue() const {
  const int stored = engine::PlayerPrefs::GetInt(kCurrentLeagueKey, 0);
  // With three leagues, a saved 7 gives 2 and a saved -1 gives 0; the saved number itself is left
  // as it was. An empty list would put the upper bound below the lower one, which std::clamp does
  // not allow.
  return std::clamp(stored, 0, static_cast<int>(allLeagues.size()) - 1);
}

void LeagueControlService::SetCurrentLeagueValue(int value) {
  engine::PlayerPrefs::SetInt(kCurrentLeagueKey, value);
}

void LeagueControlService::InitializeLeague(bool withAnimation) {
  // Set before the redraw, which reads this league's levelToUpLeague for the lock text.
  _currentLeague = allLeagues[currentLeagueValue()];
  ChangeColorLeagueButton();
  LoadCarModel(withAnimation);
  LoadEnvironment(withAnimation);
}

void LeagueControlService::LoadCarModel(bool withAnimation) {
  _carModelChangeDue.Invoke(withAnimation);
}

void LeagueControlService::LoadEnvironment(bool withAnimation) {
  _environmentChangeDue.Invoke(withAnimation);
}

void LeagueControlService::LoadNextLeague() {
  const int next = currentLeagueValue() + 1;
  if (next >= static_cast<int>(allLeagues.size())) return;
  // A closed gate only raises the event: no advertisement is requested and the saved index stays.
  if (!_levelPanelSwitcher->IsNextLeagueOpen()) {
    _nextLeagueLocked.Invoke();
    return;
  }
  _sdkEventHandler->ShowInterstitialAd("open_next_league");
  // Must precede InitializeLeague, which picks the league by reading the saved index back.
  SetCurrentLeagueValue(next);
  InitializeLeague(true);
  _nextLeagueOpened.Invoke();
  StartHideUiRoutine();
}

// Going back has no gate to pass and does not raise _nextLeagueOpened; in the first league a press
// does nothing.
void LeagueControlService::LoadPreviousLeague() {
  const int previous = currentLeagueValue() - 1;
  if (previous < 0) return;
  _sdkEventHandler->ShowInterstitialAd("open_previous_league");
  SetCurrentLeagueValue(previous);
  InitializeLeague(true);
  StartHideUiRoutine();
}

void LeagueControlService::StartHideUiRoutine() {
  _hideUiRoutine = StartCoroutine(HideUiRoutine());
}

// The league buttons stay locked through both waits, so a press cannot start another change while
// this one is being shown.
engine::Routine LeagueControlService::HideUiRoutine() {
  _leagueChangeStarted.Invoke();
  SetLeagueButtonsInteractable(false);
  if (reachLevelImage) reachLevelImage->gameObject().SetActive(false);
  _carUpgradeService->UpgradeValues();
  _levelPanelSwitcher->SetSpritesFromLeague();
  _levelPanelSwitcher->UpdateLevelUI();
  // InitializeLeague drew the buttons before the switcher was updated, so they are drawn again
  // with the new league's gate. This also brings back the lock picture hidden above if the next
  // league is still closed; in the last league it stays hidden.
  ChangeColorLeagueButton();
  co_await engine::WaitForSeconds{kShowUiDelaySeconds};
  _leagueChangeShown.Invoke();
  co_await engine::WaitForSeconds{kButtonsLockedSeconds};
  SetLeagueButtonsInteractable(true);
}

void LeagueControlService::SetLeagueButtonsInteractable(bool interactable) {
  if (nextLeague) nextLeague->SetInteractable(interactable);
  if (previousLeague) previousLeague->SetInteractable(interactable);
}

// With three leagues, league 0 shows only the next button, league 1 shows both and league 2 only
// the previous one. Once both buttons are linked, their images and texts are used without a check
// and must be linked too.
void LeagueControlService::ChangeColorLeagueButton() {
  // A home screen laid out without league buttons (a test scene) has nothing to redraw.
  if (!nextLeague || !previousLeague) return;
  const int current = currentLeagueValue();
  const int count = static_cast<int>(allLeagues.size());
  if (current + 1 < count) {
    const League& next = allLeagues[current + 1];
    // The lock shows for every value other than 1.
    reachLevelImage->gameObject().SetActive(_levelPanelSwitcher->isNextLeagueOpen() != 1);
    nextLeague->gameObject().SetActive(true);
    nextLeagueImage->SetSprite(next.buttonSprite);
    reachLevelImage->SetSprite(next.reachImageSprite);
    nextLeagueText->SetColor(next.textColor);
    nextLeagueText->SetText(next.nameLeague);
    reachLevelText->SetColor(next.textColor);
    // The lock names this league's gate, the level that opens the next one.
    reachLevelText->SetText("Beat Level " + std::to_string(_currentLeague.levelToUpLeague));
  } else {
    SetDefaultColorAndTextToLeagueButton(*nextLeagueImage, *nextLeagueText);
    nextLeague->gameObject().SetActive(false);
  }
  if (current - 1 < 0) {
    SetDefaultColorAndTextToLeagueButton(*previousLeagueImage, *previousLeagueText);
    previousLeague->gameObject().SetActive(false);
    return;
  }
  const League& previous = allLeagues[current - 1];
  previousLeague->gameObject().SetActive(true);
  previousLeagueImage->SetSprite(previous.buttonSprite);
  previousLeagueText->SetColor(previous.textColor);
  previousLeagueText->SetText(previous.nameLeague);
}

void LeagueControlService::SetDefaultColorAndTextToLeagueButton(engine::ui::Image& image,
                                                                engine::ui::Text& text) {
  image.SetColor(glm::vec4(1));
  text.SetColor(glm::vec4(1));
  text.SetText("");
}

DragEnvironment* LeagueControlService::GetCurrentLeagueRandomDragEnvironmentModel() const {
  const auto& tracks = _currentLeague.allDragEnvironments;
  // A fresh generator for each draw, seeded from the game's generator (and so from --seed).
  std::mt19937 generator(static_cast<std::mt19937::result_type>(engine::Random::Range(0, INT_MAX)));
  // Gives each strip a random key and takes the strip with the lowest: keys 9, 4, 7 pick the
  // second. The shift leaves 31 of the generator's 32 bits, and on equal keys the stable sort
  // favours the earlier strip. The league's own list keeps its order. front() needs at least one
  // strip, which League::Read ensures.
  std::vector<std::pair<std::uint32_t, DragEnvironment*>> keyed;
  keyed.reserve(tracks.size());
  for (DragEnvironment* track : tracks) keyed.emplace_back(generator() >> 1, track);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return keyed.front().second;
}

CarModel* LeagueControlService::GetCurrentDragEnemy() const {
  // The level serves as an index into the opponents, counted from 0; at() throws std::out_of_range
  // if it is past the last one.
  return _currentLeague.enemyCarModels.at(static_cast<size_t>(_levelPanelSwitcher->currentLevel()));
}

const std::string& LeagueControlService::GetNextLeagueImageForPopUp() const {
  // Call this only when a next league exists: in the last league the index is one past the end and
  // at() throws.
  return allLeagues.at(static_cast<size_t>(currentLeagueValue()) + 1).currentLeagueImageForPopUp;
}

void LeagueControlService::WriteSnapshot(nlohmann::json& game) const {
  game["league"]["index"] = currentLeagueValue();
  game["league"]["name"] = _currentLeague.nameLeague;
  // What the coming race is worth and who it is against, for checks of a league change.
  game["league"]["rewardForWin"] = _currentLeague.rewardForWin;
  game["league"]["rewardForLose"] = _currentLeague.rewardForLose;
  // Depends on the level panel switcher as well as the league, so the opponent changes with the
  // level.
  game["league"]["opponent"] = GetCurrentDragEnemy()->gameObject().name();
}

void LeagueControlService::DescribeFields(engine::Fields<LeagueControlService>& fields) {
  fields.Read(
      [](LeagueControlService& c, const engine::ContentNode& node, engine::PrefabContext& context) {
        const engine::PrefabLoader prefabs(context.content(), engine::ComponentRegistry::Global());
        const std::vector<engine::ContentNode> files = node.Array("allLeagues");
        for (const engine::ContentNode& file : files) {
          const engine::ContentNode league = context.content().Load(file);
          c.allLeagues.push_back(League::Read(league, prefabs));
          // The name keys every saved counter, upgrade and tuning part of its league: two
          // leagues with one name would share and overwrite each other's progress.
          const std::string& name = c.allLeagues.back().nameLeague;
          // Compares the new league with the earlier ones only: i + 1 < size leaves out the entry
          // just added, which would match itself. After the third file, i takes 0 and 1. Each file
          // adds one league, so files[i] names the source of allLeagues[i].
          for (size_t i = 0; i + 1 < c.allLeagues.size(); ++i) {
            if (c.allLeagues[i].nameLeague == name) {
              league.Field("nameLeague")
                  .Fail("the league name \"" + name + "\" is taken by " + files[i].AsString());
            }
          }
        }
        if (c.allLeagues.empty())
          node.Field("allLeagues").Fail("the game needs at least one league");
      });
  // The league buttons belong to the home screen; a scene without them shows no buttons.
  fields.OptionalLink("nextLeague", &LeagueControlService::nextLeague);
  fields.OptionalLink("nextLeagueImage", &LeagueControlService::nextLeagueImage);
  fields.OptionalLink("reachLevelImage", &LeagueControlService::reachLevelImage);
  fields.OptionalLink("nextLeagueText", &LeagueControlService::nextLeagueText);
  fields.OptionalLink("reachLevelText", &LeagueControlService::reachLevelText);
  fields.OptionalLink("previousLeague", &LeagueControlService::previousLeague);
  fields.OptionalLink("previousLeagueImage", &LeagueControlService::previousLeagueImage);
  fields.OptionalLink("previousLeagueText", &LeagueControlService::previousLeagueText);
}

}  // namespace tl
