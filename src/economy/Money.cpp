/*
 * Keeps both balances in the preferences store and holds no copy of its own, so each change is a
 * read followed by a write. Add is the way in for earnings: it writes the balance itself or, for
 * real money with animation, leaves the credit to the subscriber of the coin event. SetRealAmount
 * then brings the label up to date.
 */
#include "economy/Money.h"

#include <stdexcept>
#include <string>

#include "engine/Check.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "shared/FloatToUiExtension.h"

namespace tl {

Money::~Money() {
  // Only the published wallet withdraws itself; destroying another instance leaves the current one
  // in place.
  if (Instance == this) Instance = nullptr;
}

void Money::Awake() {
  Instance = this;
  if (moneyText) moneyText->SetText(FloatToUiExtension::ToUiFormat(realAmount()));
}

Money& Money::Current() {
  TORQUE_CHECK(Instance, "the wallet wakes with the scene, before anything pays or charges");
  return *Instance;
}

float Money::realAmount() const { return engine::PlayerPrefs::GetFloat(kRealKey, 0); }

void Money::SetRealAmount(float value) {
  engine::PlayerPrefs::SetFloat(kRealKey, value);
  if (moneyText) moneyText->SetText(FloatToUiExtension::ToUiFormat(realAmount()));
}

int Money::virtualAmount() const { return engine::PlayerPrefs::GetInt(kVirtualKey, 0); }

void Money::SetVirtualAmount(int value) { engine::PlayerPrefs::SetInt(kVirtualKey, value); }

void Money::Add(MoneyType moneyType, float amount, bool showAnimation) {
  switch (moneyType) {
    case MoneyType::Virtual:
      // The animation flag plays no part here. The cast drops the fraction, so 4.9 adds 4.
      SetVirtualAmount(virtualAmount() + static_cast<int>(amount));
      return;
    case MoneyType::Real:
      if (showAnimation) {
        // The coin credits the whole number when it reaches the wallet; the fraction is lost.
        if (_coinCreditDue.HandlerCount() > 0) {
          // The balance is not touched here; the subscriber has to credit the amount it is given.
          _coinCreditDue.Invoke(static_cast<int>(amount));
        } else {
          // Earned money is never dropped for want of an animation.
          engine::Debug::LogError("Money: no coin spawner in the scene; credited without a coin");
          // Truncated like the coin's amount, so 12.75 adds 12 with or without a subscriber.
          SetRealAmount(realAmount() + static_cast<float>(static_cast<int>(amount)));
        }
      } else {
        // The one path that keeps the fraction: 12.75 adds 12.75.
        SetRealAmount(realAmount() + amount);
      }
      return;
  }
  throw std::out_of_range("moneyType: " + std::to_string(static_cast<int>(moneyType)) +
                          " is not a money type");
}

void Money::Blink() {
  // Calls during a punch are dropped, not queued: three coins landing within one punch give a
  // single blink.
  if (_isBlinking) return;
  _isBlinking = true;
  engine::DOPunchScale(*coinImage, blinkStrength, 0.1f, 1, 0).OnComplete([this] {
    _isBlinking = false;
  });
}

void Money::TestAddMoney() { Add(MoneyType::Real, 10000, true); }

void Money::TestVirtualAddMoney() {
  Add(MoneyType::Virtual, static_cast<float>(engine::Random::Range(5, 30)), true);
}

void Money::WriteSnapshot(nlohmann::json& game) const {
  // Reads the stored balance, so a coin still in flight is not counted yet.
  game["money"]["real"] = realAmount();
  game["money"]["virtual"] = virtualAmount();
}

void Money::DescribeFields(engine::Fields<Money>& fields) {
  fields.Link("moneyText", &Money::moneyText);
  fields.Link("coinImage", &Money::coinImage);
  fields.Value("blinkStrength", &Money::blinkStrength);
}

}  // namespace tl
