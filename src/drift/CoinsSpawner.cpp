#include "drift/CoinsSpawner.h"

#include "drift/Coin.h"
#include "drift/DriftCarController.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progression/Money.h"
#include "shared/AssetPath.h"
#include "shared/AssetProvider.h"

namespace tl {

CoinsSpawner::~CoinsSpawner() {
  if (Instance == this) Instance = nullptr;
}

void CoinsSpawner::Awake() {
  Instance = this;
  LoadCoinPrefab();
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
  copy.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  Coin& coin = *copy.GetComponent<Coin>();
  coin.OnGetCoin.AddListener([this](int amount) { OnGetCoin(amount); });
  coin.Initialize(moneyAmount, driftCarController->transform(), *canvas);
}

void CoinsSpawner::OnGetCoin(int amount) {
  Money& money = *Money::Instance;
  money.SetRealAmount(money.realAmount() + static_cast<float>(amount));
  money.Blink();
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
