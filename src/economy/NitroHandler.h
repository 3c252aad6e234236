// The player's stock of nitro charges (saved under "NitroCount", 3 on a fresh install, shared by
// every league) and the nitro button's handler, which fires one charge in a drag race while the
// car allows it.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "shared/SnapshotSource.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace tl {

class NitroHandler : public engine::Behaviour<NitroHandler>, public SnapshotSource {
 public:
  static void DescribeFields(engine::Fields<NitroHandler>& fields);
  static constexpr const char* kNitroCountKey = "NitroCount";
  static constexpr int kStartingNitroCount = 3;

  engine::ui::Button* nitroButton = nullptr;
  engine::ui::Text* nitroCountText = nullptr;

  // A press with a charge in stock asks whoever drives for nitro; the one that fires it sets
  // `fired`, and only then is a charge spent.
  engine::Sink<bool&> NitroRequested() { return _nitroRequested.sink(); }

  int nitroCount() const;
  void SetNitroCount(int value);

  // Spends a charge only when one is in stock and the car can take it now.
  void UseNitro();
  // One more charge (a completed rewarded advertisement), shown at once.
  void IncreaseNitroCount();
  // Shows the stock on the button.
  void UpdateText();

  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  engine::Event<bool&> _nitroRequested;
};

}  // namespace tl
