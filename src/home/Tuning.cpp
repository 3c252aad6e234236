/*
 * Runs one shop entry from two saved flags, bought and open, which are read from PlayerPrefs at
 * each query instead of being cached. Initialize must come before anything that builds a key,
 * since the keys need the league service. Load then shows the saved state, and the per-frame
 * CheckInteractable opens the entry once its prerequisite is bought. A purchase and the load of a
 * bought entry both end in Open.
 */
#include "home/Tuning.h"

#include "economy/LeagueControlService.h"
#include "economy/Money.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/TuningUpgradeRealisation.h"
#include "shared/AudioService.h"
#include "shared/FloatToUiExtension.h"

namespace tl {

void Tuning::Awake() {
  _buyClick = buyButton->onClick.Subscribe([this] { TryToBuy(); });
}

void Tuning::Initialize(LeagueControlService& leagueControlService, AudioService& audioService,
                        float price) {
  _leagueControlService = &leagueControlService;
  _audioService = &audioService;
  // A price of 99.9 gives a cost of 99: CanAfford compares the balance with 99 and TryToBuy
  // charges 99.
  _cost = static_cast<int>(price);
  costText->SetText(FloatToUiExtension::ToUiFormat(price));
  Load();
}

std::string Tuning::BoughtKey() const {
  return _leagueControlService->LeagueKey(gameObject().name());
}

std::string Tuning::OpenKey() const { return BoughtKey() + kOpenKeySuffix; }

// A missing key reads as 0, so an entry with nothing saved for this league counts as not bought.
bool Tuning::isBought() const { return engine::PlayerPrefs::GetInt(BoughtKey(), 0) == 1; }

bool Tuning::isOpen() const { return engine::PlayerPrefs::GetInt(OpenKey(), 0) == 1; }

void Tuning::SetBought() { engine::PlayerPrefs::SetInt(BoughtKey(), 1); }

void Tuning::SetOpen() { engine::PlayerPrefs::SetInt(OpenKey(), 1); }

void Tuning::ShowLock(bool shown) {
  if (lockPanel) lockPanel->SetActive(shown);
}

bool Tuning::CanAfford() const {
  return Money::Current().realAmount() >= static_cast<float>(_cost);
}

void Tuning::Load() {
  if (isBought()) {
    costText->SetText(FloatToUiExtension::ToUiFormat(static_cast<float>(_cost)));
    // No sparks here: the part was bought earlier and is only being put back on.
    Open(false);
  } else {
    ShowLock(true);
    tuningUpgradeRealisation->DisableDrift();
    buyButton->gameObject().SetActive(true);
    alreadyBuy->SetActive(false);
  }
  // A bought prerequisite lifts the lock even before this entry's own open flag is stored;
  // CheckInteractable stores it.
  if (tuningForOpen->isBought() || isOpen()) ShowLock(false);
  if (isDefault) SetOpen();
}

void Tuning::Open(bool withEffect) {
  SetBought();
  tuningUpgradeRealisation->UpgradeDrift(withEffect);
  buyButton->gameObject().SetActive(false);
  alreadyBuy->SetActive(true);
}

void Tuning::TryToBuy() {
  // The click checks both conditions itself, so a refused press changes neither the money nor the
  // flags.
  if (!CanAfford() || !isOpen()) return;
  Money& money = Money::Current();
  money.SetRealAmount(money.realAmount() - static_cast<float>(_cost));
  _audioService->PlayTuningClip();
  Open(true);
}

void Tuning::CheckInteractable() {
  buyButton->SetInteractable(CanAfford() && isOpen());
  if (tuningForOpen->isBought() || isOpen()) {
    if (!isOpen()) SetOpen();
    ShowLock(false);
  }
}

void Tuning::UpdateForDragCar() {
  if (isBought()) {
    tuningUpgradeRealisation->UpgradeDrag();
  } else {
    tuningUpgradeRealisation->DisableDrag();
  }
}

void Tuning::DescribeFields(engine::Fields<Tuning>& fields) {
  fields.Link("tuningUpgradeRealisation", &Tuning::tuningUpgradeRealisation);
  fields.Link("tuningForOpen", &Tuning::tuningForOpen);
  fields.Link("buyButton", &Tuning::buyButton);
  fields.Link("alreadyBuy", &Tuning::alreadyBuy);
  fields.OptionalLink("lockPanel", &Tuning::lockPanel);
  fields.Link("costText", &Tuning::costText);
  fields.Value("isDefault", &Tuning::isDefault);
}

}  // namespace tl
