// The sound switch of the settings panel: a press flips the sound setting, slides the knob and
// sets every car's engine volume at once. On its first frame it shows, stores and applies the
// current setting.
#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "home/SwitchKnob.h"

namespace engine::ui {
class RectTransform;
}

namespace tl {

class AudioService;

class SoundSwitcher : public engine::Behaviour<SoundSwitcher>,
                      public engine::ui::IPointerDownHandler {
 public:
  static void DescribeFields(engine::Fields<SoundSwitcher>& fields);

  AudioService* audioService = nullptr;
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
