// What the three upgrade buttons of the home screen share. An upgrade has a level (from 1) and a
// price, saved per league: the league's name follows each key, so a league change switches every
// value at once. A press buys the next level with money when the wallet holds the price, and
// otherwise offers it for a rewarded advertisement, which also adds a nitro charge. The button
// shows "Level N" and either the price or the advertisement badge, checked every frame.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "shared/SnapshotSource.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace tl {

class LeagueControlService;
class NitroHandler;

class CarUpgrade : public engine::Component, public SnapshotSource {
 public:
  engine::ui::Button* upgradeButton = nullptr;
  engine::ui::Text* level = nullptr;
  engine::ui::Text* cost = nullptr;
  // Shown while the wallet holds the price, and at the top level.
  engine::GameObject* costPanel = nullptr;
  // Shown while it does not.
  engine::GameObject* adsCost = nullptr;

  // The button's press.
  void Upgrade();
  // The level and price labels.
  virtual void UpdateText();
  // Which of the price and the advertisement badge shows.
  void CheckInteractable();

  // The suffixes of every upgrade's saved level, price and value, after its key prefix.
  static constexpr const char* kLevelKey = "Level";
  // The top level of every upgrade: far beyond any play, and far enough from the int limit that
  // every sum of levels and values stays a number.
  static constexpr int kMaxLevel = 1'000'000;
  static constexpr const char* kCostKey = "Cost";
  static constexpr const char* kValueKey = "UpgradeValue";

  int upgradeLevel() const;
  float upgradeCost() const;
  // The number the upgrade adds where it takes effect.
  virtual float upgradeValue() const = 0;

  // Under upgrades.<name>: level, cost, value.
  void WriteSnapshot(nlohmann::json& game) const override;

  // The fields the three upgrades share, for each one's DescribeFields.
  template <class Upgrade>
  static void DescribeUpgradeFields(engine::Fields<Upgrade>& fields) {
    fields.template Link<engine::ui::Button>("upgradeButton", &Upgrade::upgradeButton);
    fields.template Link<engine::ui::Text>("level", &Upgrade::level);
    fields.template Link<engine::ui::Text>("cost", &Upgrade::cost);
    fields.template Link<engine::GameObject>("costPanel", &Upgrade::costPanel);
    fields.template Link<engine::GameObject>("adsCost", &Upgrade::adsCost);
  }

 protected:
  // keyPrefix begins every saved key ("Power" for "PowerCost", "PowerLevel", ...); name is the
  // snapshot's; placementId names the rewarded advertisement.
  CarUpgrade(const char* keyPrefix, const char* name, const char* placementId);

  void ConstructUpgrade(LeagueControlService& leagueControlService, NitroHandler& nitroHandler);
  // A saved key of this upgrade in the current league: prefix, suffix, league name.
  std::string Key(const char* suffix) const;
  // Raises the upgrade's own values by one level; the level and the price follow.
  virtual void RaiseValues() = 0;
  // True while no further level can be bought: at kMaxLevel for every upgrade.
  virtual bool IsMaxLevel() const { return upgradeLevel() >= kMaxLevel; }

  LeagueControlService* _leagueControlService = nullptr;

  void Start() override;
  void Update() override { CheckInteractable(); }

 private:
  void LevelUp();

  const char* _keyPrefix;
  const char* _name;
  const char* _placementId;
  NitroHandler* _nitroHandler = nullptr;
  // The button's press, removed when the upgrade goes.
  engine::Disposable _click;
};

}  // namespace tl
