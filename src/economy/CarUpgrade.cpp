/*
 * Keeps an upgrade's level and price in PlayerPrefs and reads them back on each call, so no cached
 * copy can go stale when the league changes. A press enters Upgrade, which either takes the money
 * at once or waits for the advertisement's reward; both ways end in LevelUp, which raises the
 * derived class's values, saves the new price and level and redraws the labels. ConstructUpgrade
 * has to run first, because building a key asks the league service for the league's name.
 */
#include "economy/CarUpgrade.h"

#include "economy/LeagueControlService.h"
#include "economy/Money.h"
#include "economy/NitroHandler.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shared/FloatToUiExtension.h"
#include "toolkit/core/ToluToolKit.h"

namespace tl {

namespace {

// What a maxed upgrade shows in place of a price.
constexpr const char* kMaxLevelText = "MAX";

}  // namespace

CarUpgrade::CarUpgrade(const char* keyPrefix, const char* name, const char* placementId)
    : _keyPrefix(keyPrefix), _name(name), _placementId(placementId) {}

void CarUpgrade::ConstructUpgrade(LeagueControlService& leagueControlService,
                                  NitroHandler& nitroHandler) {
  _leagueControlService = &leagueControlService;
  _nitroHandler = &nitroHandler;
}

std::string CarUpgrade::Key(const char* suffix) const {
  return _leagueControlService->LeagueKey(_keyPrefix + std::string(suffix));
}

int CarUpgrade::upgradeLevel() const { return engine::PlayerPrefs::GetInt(Key(kLevelKey), 1); }

float CarUpgrade::upgradeCost() const {
  return engine::PlayerPrefs::GetFloat(Key(kCostKey), _leagueControlService->GetUpgradeBaseValue());
}

void CarUpgrade::Start() {
  _click = upgradeButton->onClick.Subscribe([this] { Upgrade(); });
  UpdateText();
}

void CarUpgrade::Upgrade() {
  if (IsMaxLevel()) return;
  Money& money = Money::Current();
  // Read once, so the amount compared and the amount taken are the same.
  const float price = upgradeCost();
  if (money.realAmount() >= price) {
    money.SetRealAmount(money.realAmount() - price);
    LevelUp();
    return;
  }
  // The reward goes to whichever league is current when the advertisement completes.
  ToluToolKit::Instance().adManager()->ShowRewardedAd(
      _placementId,
      [this] {
        // Checked again because the level may have reached the top between the press and the
        // reward; then neither the level nor the nitro count rises.
        if (IsMaxLevel()) return;
        LevelUp();
        _nitroHandler->IncreaseNitroCount();
      },
      [] {});
}

void CarUpgrade::LevelUp() {
  RaiseValues();
  // The price grows by a fixed step, not a factor: with a base value of 100 and an increase of 50,
  // the levels cost 100, 150, 200.
  engine::PlayerPrefs::SetFloat(Key(kCostKey),
                                upgradeCost() + _leagueControlService->GetUpgradeIncreaseValue());
  engine::PlayerPrefs::SetInt(Key(kLevelKey), upgradeLevel() + 1);
  UpdateText();
}

void CarUpgrade::UpdateText() {
  level->SetText("Level " + std::to_string(upgradeLevel()));
  cost->SetText(IsMaxLevel() ? kMaxLevelText : FloatToUiExtension::ToUiFormat(upgradeCost()));
}

void CarUpgrade::CheckInteractable() {
  // A maxed upgrade shows "MAX" where its price was, and never the advertisement badge.
  const bool maxed = IsMaxLevel();
  // The same comparison as in Upgrade, so the badge shows exactly when a press would lead to an
  // advertisement.
  const bool affordable = Money::Current().realAmount() >= upgradeCost();
  costPanel->SetActive(maxed || affordable);
  adsCost->SetActive(!maxed && !affordable);
}

void CarUpgrade::WriteSnapshot(nlohmann::json& game) const {
  game["upgrades"][_name] = {
      {"level", upgradeLevel()}, {"cost", upgradeCost()}, {"value", upgradeValue()}};
}

}  // namespace tl
