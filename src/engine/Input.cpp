/*
 * Collects pointer events in queued fields and publishes them together in Sample, so readers see
 * one unchanging state between samples. The static Input accessors read whichever pointer Use last
 * selected.
 */
#include "engine/Input.h"

namespace engine {

void Pointer::QueueDown(glm::vec2 screenPosition) {
  queuedDown_ = true;
  queuedHeld_ = true;
  queuedOnPlayArea_ = false;
  queuedPosition_ = screenPosition;
}

// Leaves the queued position alone, so the press happens wherever the pointer last was.
void Pointer::QueuePlayAreaDown() {
  queuedDown_ = true;
  queuedHeld_ = true;
  queuedOnPlayArea_ = true;
}

void Pointer::QueueRelease() {
  queuedUp_ = true;
  queuedHeld_ = false;
}

void Pointer::QueueMove(glm::vec2 screenPosition) { queuedPosition_ = screenPosition; }

void Pointer::QueueUp(glm::vec2 screenPosition) {
  queuedUp_ = true;
  queuedHeld_ = false;
  queuedPosition_ = screenPosition;
}

void Pointer::Sample() {
  wentDown_ = queuedDown_;
  wentUp_ = queuedUp_;
  held_ = queuedHeld_;
  onPlayArea_ = queuedOnPlayArea_;
  position_ = queuedPosition_;
  // Only the down and up edges are cleared; held, position and the play-area flag persist. A press
  // and release between two samples gives down and up both true with held false.
  queuedDown_ = queuedUp_ = false;
}

namespace {
const Pointer idlePointer;
const Pointer* currentPointer = &idlePointer;
}  // namespace

// The pointer is not owned, so it must outlive its use here; null switches back to the idle one.
void Input::Use(const Pointer* pointer) { currentPointer = pointer ? pointer : &idlePointer; }

bool Input::GetMouseButtonDown(int button) { return button == 0 && currentPointer->wentDown(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && currentPointer->wentUp(); }
bool Input::GetMouseButton(int button) { return button == 0 && currentPointer->held(); }
glm::vec3 Input::mousePosition() { return glm::vec3(currentPointer->position(), 0); }
bool Input::IsPlayAreaPress() { return currentPointer->onPlayArea(); }

}  // namespace engine
