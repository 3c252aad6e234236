// Turns the sampled pointer into UI events, once a frame in the world's input phase: a press
// goes to the topmost pointer-down handler under the pointer, a release to the object that took
// the press, a click when the release is over that same object, and moves while held to the
// drag handler found at the press, once they have gone past the drag threshold (see
// PointerHandlers.h). All enabled canvases with a
// raycaster are searched, the highest sorting order first. While enabled it is the world's
// pointer dispatcher and EventSystem::current().
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

class EventSystem : public Behaviour<EventSystem>, public PointerEventDispatcher {
 public:
  EventSystem() = default;
  EventSystem(const EventSystem& other) : Behaviour(other) {}
  ~EventSystem() override;

  // How far, in screen pixels, a held pointer moves from its press before a drag begins: a
  // finger's wobble on a button is still a tap.
  static constexpr float kDragThresholdPixels = 10;

  // The enabled event system, if any.
  static EventSystem* current() { return current_; }

  void DispatchPointer(const Pointer& pointer) override;
  // Every hit of every enabled canvas at the event's position, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // Whether a raycast-target UI graphic lies under the pointer now; for a play-area press, only
  // a play-area surface counts.
  bool IsPointerOverGameObject() const;
  // Whether a play-area press on this hit lands on the UI: the hit or an ancestor is a
  // play-area surface.
  static bool TakesPlayAreaPresses(GameObject* hit);
  // Whether a hit is a cover: a graphic stretched over its whole canvas that takes no press
  // itself or through an ancestor (the dark overlay while an arena loads, a panel's or an
  // advertisement's backdrop). It hides the world while shown but is nothing to press.
  static bool IsCover(const RaycastResult& hit);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Press();
  void Drag();
  void BeginDrag();
  void Release();
  RaycastResult TopHit() const;

  static inline EventSystem* current_ = nullptr;
  PointerEventData pointer_{this};
  WeakRef<GameObject> pressed_;
  WeakRef<GameObject> dragged_;
  bool isPressing_ = false;
  bool isDragging_ = false;
  mutable std::vector<RaycastResult> hits_;  // reused between raycasts
};

}  // namespace engine::ui
