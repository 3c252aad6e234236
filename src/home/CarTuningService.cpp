#include "home/CarTuningService.h"

#include <algorithm>
#include <set>
#include <string>

#include "drag/DragRaceController.h"
#include "drift/DriftRaceController.h"
#include "economy/LeagueControlService.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "home/Tuning.h"

namespace tl {

namespace {

// Entry i costs every league's allTuningPrice[i], and an entry's saved flags are keyed by its
// object name: both must hold before the shop can open.
void CheckShop(const std::vector<Tuning*>& tunings, const engine::ContentNode& node,
               const engine::GameObject& root) {
  std::set<std::string> names;
  for (const Tuning* tuning : tunings) {
    if (!names.insert(tuning->gameObject().name()).second) {
      node.Field("allTunings")
          .Fail("two entries are named \"" + tuning->gameObject().name() +
                "\"; an entry's name keys its saved state, so names must be unique");
    }
  }
  // An entry opens when the entry it names is bought: that entry must be one of the shop's, or
  // nothing would ever price it or load its state.
  for (size_t i = 0; i < tunings.size(); ++i) {
    const Tuning* opener = tunings[i]->tuningForOpen;
    if (std::find(tunings.begin(), tunings.end(), opener) == tunings.end()) {
      node.Field("allTunings")
          .At(i)
          .Fail("the entry \"" + tunings[i]->gameObject().name() + "\" is opened by \"" +
                (opener ? opener->gameObject().name() : std::string("nothing")) +
                "\", which is not an entry of the shop");
    }
  }
  const auto* leagues = root.GetComponentInChildren<LeagueControlService>(true);
  if (!leagues) return;
  for (const League& league : leagues->allLeagues) {
    if (league.allTuningPrice.size() < tunings.size()) {
      throw engine::ContentError(league.contentFile, "allTuningPrice",
                                 std::to_string(league.allTuningPrice.size()) +
                                     " prices for the tuning shop's " +
                                     std::to_string(tunings.size()) + " entries");
    }
  }
}

}  // namespace

void CarTuningService::DescribeFields(engine::Fields<CarTuningService>& fields) {
  fields.Read([](CarTuningService& service, const engine::ContentNode& node,
                 engine::PrefabContext& context) {
    // Resolved a second time once the first pass is done, so that every entry's own links (its
    // opener) are resolved before the shop is checked.
    context.ResolveComponents<Tuning>(
        node, "allTunings", [&service, node, &context](std::vector<Tuning*>) {
          context.ResolveComponents<Tuning>(
              node, "allTunings",
              [&service, node, &root = context.root()](std::vector<Tuning*> found) {
                CheckShop(found, node, root);
                service.allTunings = std::move(found);
              });
        });
  });
}

void CarTuningService::Construct(LeagueControlService& leagueControlService,
                                 AudioService& audioService,
                                 DriftRaceController& driftRaceController,
                                 DragRaceController& dragRaceController) {
  _leagueControlService = &leagueControlService;
  _audioService = &audioService;
  _carLoads.Add(driftRaceController.CarModelLoaded().Connect([this] { InitializeAllTunings(); }));
  _carLoads.Add(dragRaceController.PlayerCarLoaded().Connect([this] { UpdateAllTuningForDrag(); }));
}

void CarTuningService::InitializeAllTunings() {
  SetTuningPrice();
  for (size_t i = 0; i < allTunings.size(); ++i) {
    allTunings[i]->Initialize(*_leagueControlService, *_audioService,
                              static_cast<float>(_currentPrices[i]));
  }
}

void CarTuningService::SetTuningPrice() {
  _currentPrices = _leagueControlService->GetArrayOfTuningPrice();
}

void CarTuningService::UpdateAllTuningForDrag() {
  for (Tuning* tuning : allTunings) tuning->UpdateForDragCar();
}

void CarTuningService::WriteSnapshot(nlohmann::json& game) const {
  // Before the first league load no entry knows its league.
  if (!_leagueControlService) return;
  nlohmann::json& tuning = game["tuning"];
  for (const Tuning* item : allTunings) {
    tuning[item->gameObject().name()] = {
        {"open", item->isOpen()}, {"bought", item->isBought()}, {"cost", item->cost()}};
  }
}

}  // namespace tl
