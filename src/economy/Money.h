// The player's wallet: the real balance (earned by drifting and racing, spent on upgrades and
// tuning) and the virtual balance, both kept in the preferences store, plus the money label of
// the home screen's money panel and the coin icon that blinks when a flying coin arrives.
// There is one wallet in the game scene; it publishes itself as Money::Instance when created and
// is reached only that way (it is not bound in the container).
#pragma once

#include <glm/vec3.hpp>

#include "economy/MoneyType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "shared/SnapshotSource.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace tl {

class Money : public engine::Behaviour<Money>, public SnapshotSource {
 public:
  static void DescribeFields(engine::Fields<Money>& fields);
  static constexpr const char* kRealKey = "money";
  static constexpr const char* kVirtualKey = "VirtualAmount";

  static inline Money* Instance = nullptr;
  // The scene's wallet, for those that reach it through Instance; asking before it has woken is
  // a broken scene, checked.
  static Money& Current();

  engine::ui::Text* moneyText = nullptr;
  engine::Transform* coinImage = nullptr;
  glm::vec3 blinkStrength{0.5f, 0.5f, 0};

  Money() = default;
  Money(const Money&) = default;
  ~Money() override;

  // Every read and write goes to the store; writing the real balance refreshes the label.
  float realAmount() const;
  void SetRealAmount(float value);
  int virtualAmount() const;
  void SetVirtualAmount(int value);

  // Virtual: adds the amount truncated toward zero. Real with the animation: publishes the
  // truncated amount on CoinCreditDue, whose subscriber (the coins) credits it when its coin
  // arrives; with nobody subscribed it is credited at once. Real without: adds at once. Any
  // other type is std::out_of_range naming "moneyType".
  void Add(MoneyType moneyType, float amount, bool showAnimation);
  engine::Sink<int> CoinCreditDue() { return _coinCreditDue.sink(); }
  // A short punch of the coin icon; ignored while one runs.
  void Blink();
  // Developer cheats for trying the shop with money in hand (10000 real with its coin; 5 to 30
  // virtual); no control of the game's scene calls them.
  void TestAddMoney();
  void TestVirtualAddMoney();

  bool isBlinking() const { return _isBlinking; }

  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void Awake() override;

 private:
  engine::Event<int> _coinCreditDue;
  bool _isBlinking = false;
};

}  // namespace tl
