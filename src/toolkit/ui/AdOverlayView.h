// Draws the local test advertisements in the game: builds the overlay and banner of the authored
// layout (AdOverlayLayout) as UI objects on a canvas above the game's own, and each frame shows
// and hides them and fills in their texts from the ad service's state. Its buttons close or
// click the open advertisement, as a viewer's touches on a real ad would; back (Escape, a pad's
// B, a phone's back key) is the close or skip button while one is shown, and while an ad is open
// it never reaches the game below.
#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "toolkit/ui/AdOverlayLayout.h"

namespace tl {

class AdOverlayView : public engine::Behaviour<AdOverlayView> {
 public:
  AdOverlayView() = default;
  // The view points into the UI objects it built, so it is never copied from a template.
  AdOverlayView(const AdOverlayView&) = delete;

  // Builds the elements under `canvasObject` (which has a Canvas); a layout that fails to load
  // has been reported and builds nothing.
  void Build(engine::GameObject& canvasObject, std::optional<AdOverlayLayout> layout);

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Built {
    const AdOverlayLayout::Element* element;
    engine::GameObject* object;
    engine::ui::Graphic* colourTarget;
    engine::ui::Text* label;
  };

  // True while an advertisement is open: back closes it where the ad offers a close or skip
  // button, and does nothing else while the ad is still counting down without one.
  bool PressBack();

  std::optional<AdOverlayLayout> _layout;
  engine::Disposable _back;
  std::vector<Built> _built;
  // The ad manager's count of refused rewarded requests last seen, and when (real seconds) the
  // last refusal was seen: the loading line shows for kLoadingSeconds from then.
  int _refusalsSeen = 0;
  std::optional<float> _loadingSince;
};

}  // namespace tl
