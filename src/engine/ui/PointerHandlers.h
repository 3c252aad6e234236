// The pointer events a UI component can take, as interfaces the event system looks for. The
// event goes to the topmost graphic under the pointer, or the nearest of its ancestors with an
// active, enabled component that handles it; every such component of that object receives it.
//   down   when the pointer goes down;
//   up     when it comes up, to the object that took the press;
//   click  when it comes up over the same object that took the press;
//   potential drag  when the pointer goes down, to the drag handler under it (a scroll view stops
//                   gliding there);
//   begin drag      once the held pointer has moved EventSystem::kDragThresholdPixels from the
//                   press;
//   drag            each frame it moves after that;
//   end drag        when it comes up after a drag began;
// all four to the nearest drag handler the press found. A drag that begins on another object
// than the one that took the press sends that object its pointer-up at once and no click, so
// sliding a finger across a button in a scrolling strip scrolls the strip and presses nothing.
#pragma once

namespace engine::ui {

class PointerEventData;

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};

// The three below go only to objects that also handle drags.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(const PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

// Marks a surface that stands for the whole play area while it is shown, such as an overlay that
// asks for a tap anywhere. A play-area press (the space bar, a pad's A) passes every other UI
// element by, but lands on such a surface exactly as a touch would.
class IPlayAreaSurface {
 public:
  virtual ~IPlayAreaSurface() = default;
};

}  // namespace engine::ui
