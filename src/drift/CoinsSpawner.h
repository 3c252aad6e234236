// Turns an animated credit into a flying coin: a copy of the "CoinImage" template on the UI
// canvas, shown at the drift car, that credits its amount to the wallet and blinks the wallet's
// coin icon when it has faded. When created it subscribes to the scene's wallet, whose animated
// credits it turns into coins.
#pragma once

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "shared/SnapshotSource.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace tl {

class Coin;
class DriftCarController;
class Money;

class CoinsSpawner : public engine::Behaviour<CoinsSpawner>, public SnapshotSource {
 public:
  static void DescribeFields(engine::Fields<CoinsSpawner>& fields);

  DriftCarController* driftCarController = nullptr;
  // Where a new coin is created, in canvas space.
  engine::ui::RectTransform* coinStartPosition = nullptr;
  engine::ui::Canvas* canvas = nullptr;

  CoinsSpawner() = default;
  // A copy subscribes anew when it wakes.
  CoinsSpawner(const CoinsSpawner& other);

  void LoadCoinPrefab();
  // moneyAmount: the credit, already truncated to a whole number by the wallet.
  void Spawn(int moneyAmount);
  // A coin has reached the wallet.
  void OnGetCoin(int amount);

  // Coins shown and not yet credited.
  int CoinsInFlight() const;

  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void Awake() override;

 private:
  const Coin* _coinPrefab = nullptr;
  Money* _money = nullptr;
  engine::Disposable _coinCredits;
};

}  // namespace tl
