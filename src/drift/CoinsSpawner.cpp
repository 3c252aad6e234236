#include "drift/CoinsSpawner.h"

#include "drift/Coin.h"
#include "drift/DriftCarController.h"
#include "economy/Money.h"
#include "engine/Check.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shared/AssetPath.h"
#include "shared/AssetProvider.h"

namespace tl {

CoinsSpawner::CoinsSpawner(const CoinsSpawner& other)
    : engine::Behaviour<CoinsSpawner>(other),
      SnapshotSource(other),
      driftCarController(other.driftCarController),
      coinStartPosition(other.coinStartPosition),
      canvas(other.canvas) {}

void CoinsSpawner::Awake() {
  LoadCoinPrefab();
  _money = world().FindObjectOfType<Money>(true);
  TORQUE_CHECK(_money, "the coins fly to the wallet: a scene with coins holds a Money");
  _coinCredits = _money->CoinCreditDue().Connect([this](int amount) { Spawn(amount); });
}

void CoinsSpawner::LoadCoinPrefab() {
  AssetProvider assets;
  _coinPrefab = assets.Load<Coin>(AssetPath::CoinImage);
}

void CoinsSpawner::Spawn(int moneyAmount) {
  if (!_coinPrefab) {
    // Without the template there is nothing to fly, but the money is still the player's.
    engine::Debug::LogError(std::string("CoinsSpawner: resource \"") + AssetPath::CoinImage +
                            "\" has no Coin; credited without a coin");
    OnGetCoin(moneyAmount);
    return;
  }
  engine::GameObject& copy = world().Instantiate(_coinPrefab->gameObject(), &canvas->gameObject());
  if (auto* rect = copy.GetComponent<engine::ui::RectTransform>()) {
    rect->SetPosition(coinStartPosition->position());
  }
  // The identity rotation: glm takes w first.
  copy.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  Coin& coin = *copy.GetComponent<Coin>();
  // Subscribed before Initialize starts the fade that ends in this event. The listener holds this
  // spawner, which therefore has to exist until the coin has faded.
  coin.OnGetCoin.AddListener([this](int amount) { OnGetCoin(amount); });
  coin.Initialize(moneyAmount, driftCarController->transform(), *canvas);
}

void CoinsSpawner::OnGetCoin(int amount) {
  _money->SetRealAmount(_money->realAmount() + static_cast<float>(amount));
  _money->Blink();
}

// Coins fly as children of the canvas itself (Spawn places them there), so its own children are
// all there is to count: a script waiting on the count asks every frame, and searching the whole
// UI below the canvas cost more than the frame itself.
int CoinsSpawner::CoinsInFlight() const {
  if (!canvas) return 0;
  int coins = 0;
  for (const auto& child : canvas->gameObject().children()) {
    if (child->GetComponent<Coin>()) ++coins;
  }
  return coins;
}

void CoinsSpawner::WriteSnapshot(nlohmann::json& game) const {
  game["coinsInFlight"] = CoinsInFlight();
}

void CoinsSpawner::DescribeFields(engine::Fields<CoinsSpawner>& fields) {
  fields.Link("driftCarController", &CoinsSpawner::driftCarController);
  fields.Link("coinStartPosition", &CoinsSpawner::coinStartPosition);
  fields.Link("canvas", &CoinsSpawner::canvas);
}

}  // namespace tl
