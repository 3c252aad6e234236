// The banner that tells the player when this session's progress is not being saved: another
// game (a second window on the same data folder, a second browser tab) has the saved progress
// open, or writes do not reach the disk or the browser's storage. It watches the store every
// frame, so the banner comes as soon as saving fails and goes once a save gets through again.
#pragma once

#include <string>

#include "engine/Component.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace tl {

class SaveNotice : public engine::Behaviour<SaveNotice> {
 public:
  static void DescribeFields(engine::Fields<SaveNotice>& fields);

  engine::ui::RectTransform* banner = nullptr;  // shown only while progress is not saved
  engine::ui::Text* label = nullptr;
  std::string openElsewhereText;
  std::string failingText;

 protected:
  // From the first frame the scene is shown, not one frame later.
  void Awake() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace tl
