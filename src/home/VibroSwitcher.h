// The vibration switch of the settings panel: a press flips the vibration setting and slides
// the knob. On its first frame it shows and stores the current setting.
#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "home/SwitchKnob.h"

namespace engine::ui {
class RectTransform;
}

namespace tl {

class VibroService;

class VibroSwitcher : public engine::Behaviour<VibroSwitcher>,
                      public engine::ui::IPointerDownHandler {
 public:
  static void DescribeFields(engine::Fields<VibroSwitcher>& fields);

  VibroService* vibroService = nullptr;
  engine::ui::RectTransform* image = nullptr;  // the knob

  void LoadCurrentState();
  void ChangeState();

  void OnPointerDown(const engine::ui::PointerEventData&) override { ChangeState(); }

 protected:
  void Start() override { LoadCurrentState(); }

 private:
  void Apply(bool isOn);

  SwitchKnob _knob;
};

}  // namespace tl
