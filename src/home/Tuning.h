// One entry of the tuning shop: a one-time purchase per league that puts a part on the car.
// Entries unlock in a chain (an entry opens once its prerequisite is bought, or is open from the
// start when it is a default one). Its state is saved per league under its scene object name
// followed by the league name ("Hood" + "Rookie" = bought, the same + "IsOpen" = may be bought),
// so an entry's object name is part of the saved data and must never change. CarTuningService
// prices and initialises every entry; the entry's realisation puts the part on the cars.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Disposable.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace tl {

class AudioService;
class LeagueControlService;
class TuningUpgradeRealisation;

class Tuning : public engine::Behaviour<Tuning> {
 public:
  static void DescribeFields(engine::Fields<Tuning>& fields);
  // Follows an entry's bought key in the key of its open flag.
  static constexpr const char* kOpenKeySuffix = "IsOpen";

  TuningUpgradeRealisation* tuningUpgradeRealisation = nullptr;
  // The entry whose purchase opens this one.
  Tuning* tuningForOpen = nullptr;
  engine::ui::Button* buyButton = nullptr;
  engine::GameObject* alreadyBuy = nullptr;  // the bought badge
  engine::GameObject* lockPanel = nullptr;   // optional cover while the entry is closed
  engine::ui::Text* costText = nullptr;
  bool isDefault = false;  // open from the start

  // Prices the entry for the current league (the price truncated to whole money) and loads its
  // saved state.
  void Initialize(LeagueControlService& leagueControlService, AudioService& audioService,
                  float price);
  // Shows the saved state and puts the part on the drift car, or takes it off.
  void Load();
  // Marks the entry bought and puts the part on the drift car (with sparks when asked).
  void Open(bool withEffect);
  // The buy button: buys when the player can afford it and the entry is open.
  void TryToBuy();
  // The buy button is interactable exactly when the entry is open and affordable; an entry
  // whose prerequisite is bought opens.
  void CheckInteractable();
  // Puts the part on the freshly loaded drag car when bought, takes it off otherwise.
  void UpdateForDragCar();

  bool isBought() const;
  bool isOpen() const;
  int cost() const { return _cost; }

 protected:
  void Awake() override;
  void Start() override { Load(); }
  void Update() override { CheckInteractable(); }

 private:
  std::string BoughtKey() const;
  std::string OpenKey() const;
  void SetBought();
  void SetOpen();
  void ShowLock(bool shown);
  bool CanAfford() const;

  LeagueControlService* _leagueControlService = nullptr;
  AudioService* _audioService = nullptr;
  int _cost = 0;
  engine::Disposable _buyClick;
};

}  // namespace tl
