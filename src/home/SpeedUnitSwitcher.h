// The speed unit switch of the settings panel: a press swaps miles and kilometres per hour, and
// its label names the unit in force. On its first frame it re-applies (and so stores) the
// current unit.
#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {
class Text;
}

namespace tl {

class SpeedUnitService;

class SpeedUnitSwitcher : public engine::Behaviour<SpeedUnitSwitcher>,
                          public engine::ui::IPointerDownHandler {
 public:
  static void DescribeFields(engine::Fields<SpeedUnitSwitcher>& fields);

  SpeedUnitService* speedUnitService = nullptr;
  engine::ui::Text* text = nullptr;

  void LoadCurrentState();
  void ChangeState();

  void OnPointerDown(const engine::ui::PointerEventData&) override { ChangeState(); }

 protected:
  void Start() override { LoadCurrentState(); }

 private:
  void Apply(bool isMph);
};

}  // namespace tl
