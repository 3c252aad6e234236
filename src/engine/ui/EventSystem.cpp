/*
 * Runs each pointer sample through a small state machine: DispatchPointer updates the shared event
 * data, then calls Press, Drag and Release in that order. Press picks the objects that will
 * receive the later events and keeps them as weak references; Drag and Release send to those
 * objects, not to whatever lies under the pointer by then. Hits come from RaycastAll, and
 * FindHandler climbs from a hit to the nearest ancestor with a working handler. Press, Drag and
 * Release rely on the position and delta DispatchPointer has just stored.
 */
#include "engine/ui/EventSystem.h"

#include <exception>
#include <string>

#include "engine/Check.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// A disabled component does not count, so FindHandler passes over its object and goes on to the
// parent.
template <class Handler>
bool HasHandler(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) return true;
  }
  return false;
}

// The object itself or its nearest ancestor that handles the event.
template <class Handler>
GameObject* FindHandler(GameObject* object) {
  for (; object; object = object->parent()) {
    if (HasHandler<Handler>(*object)) return object;
  }
  return nullptr;
}

// Hands the event to every handling component of `object`. A handler may add components or
// switch objects off, so the list is read afresh at each step; one that throws is reported and
// the others still get the event.
template <class Handler, class Call>
void Execute(GameObject* object, Call call) {
  if (!object) return;
  const auto& components = object->components();
  for (size_t i = 0; i < components.size(); ++i) {
    auto* handler = dynamic_cast<Handler*>(components[i].get());
    if (!handler || !components[i]->isActiveAndEnabled()) continue;
    RunSurvivingFailures([&] { call(*handler); },
                         [&] { return "UI event of " + components[i]->DebugName(); });
  }
}

}  // namespace

EventSystem::~EventSystem() {
  // Another system may have become current since, and must stay so.
  if (current_ == this) current_ = nullptr;
}

void EventSystem::OnEnable() {
  current_ = this;
  world().SetPointerDispatcher(this);
}

void EventSystem::OnDisable() {
  if (current_ == this) current_ = nullptr;
  world().SetPointerDispatcher(nullptr);
  // With the press forgotten, later moves and the release send nothing until a new press.
  isPressing_ = false;
  isDragging_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) const {
  const std::vector<Canvas*> canvases = Canvas::ActiveCanvases(world());
  // Canvases come in drawing order, so walking backwards puts the topmost hits first; the test
  // before the decrement also copes with an empty list, as the index is unsigned.
  for (size_t i = canvases.size(); i-- > 0;) {
    if (const auto* raycaster = canvases[i]->gameObject().GetComponent<GraphicRaycaster>()) {
      raycaster->Raycast(eventData, results);
    }
  }
}

RaycastResult EventSystem::TopHit() const {
  hits_.clear();
  RaycastAll(pointer_, hits_);
  return hits_.empty() ? RaycastResult{} : hits_.front();
}

bool EventSystem::TakesPlayAreaPresses(GameObject* hit) {
  return FindHandler<IPlayAreaSurface>(hit) != nullptr;
}

bool EventSystem::IsCover(const RaycastResult& hit) {
  if (!hit.graphic || FindHandler<IPointerDownHandler>(hit.gameObject) ||
      FindHandler<IPointerClickHandler>(hit.gameObject) ||
      FindHandler<IPlayAreaSurface>(hit.gameObject)) {
    return false;
  }
  // Stretched over its parent, and so on up to the canvas.
  for (const RectTransform* rect = hit.graphic->rectTransform(); rect; rect = rect->parentRect()) {
    if (rect->gameObject().GetComponent<Canvas>()) return true;
    // Each level must fill its parent exactly: a panel with a sizeDelta of (-40, 0) leaves a gap,
    // so nothing inside it is a cover.
    if (rect->anchorMin() != glm::vec2(0) || rect->anchorMax() != glm::vec2(1) ||
        rect->sizeDelta() != glm::vec2(0) || rect->anchoredPosition() != glm::vec2(0)) {
      return false;
    }
  }
  return false;
}

bool EventSystem::IsPointerOverGameObject() const {
  PointerEventData now(this);
  now.position = glm::vec2(Input::mousePosition());
  hits_.clear();
  RaycastAll(now, hits_);
  if (hits_.empty()) return false;
  // Just the topmost hit decides, so a play-area surface beneath another graphic does not take the
  // press.
  return !Input::IsPlayAreaPress() || TakesPlayAreaPresses(hits_.front().gameObject);
}

void EventSystem::DispatchPointer(const Pointer& pointer) {
  // Taken before the old position is overwritten.
  pointer_.delta = pointer.position() - pointer_.position;
  pointer_.position = pointer.position();
  // A tap inside one frame is a press followed by its release. A play-area press is for the
  // game world: no button goes down under it, only a surface that stands for the play area.
  if (pointer.wentDown() && (!pointer.onPlayArea() || TakesPlayAreaPresses(TopHit().gameObject))) {
    Press();
  }
  if (isPressing_ && pointer.held() && pointer_.delta != glm::vec2(0)) Drag();
  if (pointer.wentUp() && isPressing_) Release();
}

void EventSystem::Press() {
  isPressing_ = true;
  isDragging_ = false;
  pointer_.pressPosition = pointer_.position;
  pointer_.pointerCurrentRaycast = TopHit();
  pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;
  GameObject* hit = pointer_.pointerCurrentRaycast.gameObject;
  GameObject* down = FindHandler<IPointerDownHandler>(hit);
  // A click-only object also becomes the pressed one, since Release clicks nothing else.
  pointer_.pointerPress = down ? down : FindHandler<IPointerClickHandler>(hit);
  pressed_ = WeakRef<GameObject>(pointer_.pointerPress);
  dragged_ = WeakRef<GameObject>(FindHandler<IDragHandler>(hit));
  Execute<IInitializePotentialDragHandler>(dragged_.Get(), [&](IInitializePotentialDragHandler& h) {
    h.OnInitializePotentialDrag(pointer_);
  });
  Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
}

void EventSystem::Drag() {
  if (!isDragging_) {
    // Distance is measured straight from the press: from (100, 100), a move to (106, 107) is about
    // 9.2 pixels and waits, while (106, 108) is exactly 10 and begins the drag.
    if (glm::length(pointer_.position - pointer_.pressPosition) < kDragThresholdPixels) return;
    BeginDrag();
  }
  pointer_.pointerCurrentRaycast = TopHit();
  Execute<IDragHandler>(dragged_.Get(), [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::BeginDrag() {
  GameObject* dragged = dragged_.Get();
  // Without a drag handler the press stays alive, so a button can still click after a long move.
  if (!dragged) return;
  isDragging_ = true;
  Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
  // The drag belongs to another object than the press: the press is over, without a click.
  GameObject* pressed = pressed_.Get();
  // When one object takes both, the press survives the drag and may still end in a click.
  if (pressed && pressed != dragged) {
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    pointer_.pointerPress = nullptr;
    pressed_ = WeakRef<GameObject>();
  }
}

void EventSystem::Release() {
  isPressing_ = false;
  pointer_.pointerCurrentRaycast = TopHit();
  if (isDragging_) {
    isDragging_ = false;
    Execute<IEndDragHandler>(dragged_.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
  }
  // Read after the end-drag handlers have run, as they may have destroyed the pressed object.
  GameObject* pressed = pressed_.Get();
  Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
  // Searched after OnPointerUp, so an object that disables its click handler there gets no click.
  GameObject* over = FindHandler<IPointerClickHandler>(pointer_.pointerCurrentRaycast.gameObject);
  if (pressed && over == pressed) {
    Execute<IPointerClickHandler>(pressed,
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
  }
  pointer_.pointerPress = nullptr;
  pressed_ = WeakRef<GameObject>();
  dragged_ = WeakRef<GameObject>();
}

}  // namespace engine::ui
