// Turns an animated credit into a flying coin: a copy of the "CoinImage" template on the UI
// canvas, shown at the drift car, that credits its amount to the wallet and blinks the wallet's
// coin icon when it has faded. Publishes itself as CoinsSpawner::Instance when created.
#pragma once

#include "engine/Component.h"
#include "shared/SnapshotSource.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace tl {

class Coin;
class DriftCarController;

class CoinsSpawner : public engine::Behaviour<CoinsSpawner>, public SnapshotSource {
 public:
  static void DescribeFields(engine::Fields<CoinsSpawner>& fields);
  static inline CoinsSpawner* Instance = nullptr;

  DriftCarController* driftCarController = nullptr;
  // Where a new coin is created, in canvas space.
  engine::ui::RectTransform* coinStartPosition = nullptr;
  engine::ui::Canvas* canvas = nullptr;

  CoinsSpawner() = default;
  CoinsSpawner(const CoinsSpawner&) = default;
  ~CoinsSpawner() override;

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
};

}  // namespace tl
