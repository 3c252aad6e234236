// The running scene and its frame loop. The world owns every live scene object, the clocks,
// the pointer, the routines and the tweens, and runs each frame in this fixed order:
//   1. clocks advance (scaled game time, unscaled time, the wall clock);
//   2. physics steps of 0.02 s of scaled time, as many as are due, each followed by the
//      routines waiting for a physics step;
//   3. the pointer is sampled; the every-frame stream ticks (the input service reads the
//      pointer there, so game code asking whether a press landed on the UI sees the UI as it was
//      when the finger came down, before a handler of that press hides what it landed on); UI
//      pointer events are dispatched; a queued back press goes to the back-action handlers (none
//      handling it asks the application to quit);
//   4. components created since the last frame get Start, in creation order;
//   5. Update, in creation order;
//   6. routines whose wait is over resume, in the order they were started;
//   7. tweens advance;
//   8. objects destroyed during the frame are removed; a scene load asked for during the frame
//      replaces the scene; the frame's preference writes commit.
// The front end draws after Frame returns. Objects and components added during a phase take part
// from the next fixed point, never under the iteration that created them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/BackAction.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"

namespace engine {

class Preferences;

// The UI event system implements this to turn the sampled pointer into clicks and presses.
class PointerEventDispatcher {
 public:
  virtual ~PointerEventDispatcher() = default;
  virtual void DispatchPointer(const Pointer& pointer) = 0;
};

// The progress of a scene load, as the engine's asynchronous scene loading reports it.
struct AsyncOperation {
  bool isDone = false;
};

class World {
 public:
  // The longest frame the game clock accepts; a longer stall is not caught up.
  static constexpr double kMaximumDeltaSeconds = 1.0 / 3.0;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world whose clocks, pointer and scene the static accessors read.
  static World* Current();
  void MakeCurrent();

  GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
  // A deep copy of `original` (usually a template) placed under `parent`, then brought alive.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Marks for removal at the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);

  // The first active object with this name, searched depth first from the roots.
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& root : roots_) {
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Scenes by name: `build` creates a scene's objects (and injects them) into this world.
  void RegisterScene(const std::string& name, std::function<void(World&)> build);
  // Replaces every loaded object with the named scene at the end of this frame. `between` runs
  // once the old objects are gone and before the new ones exist: nothing of either scene can
  // see or write what it changes (a whole new store of progress, say).
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                 std::function<void()> between = {});
  // Loads at once, replacing what is loaded (the application's first scene).
  void LoadScene(const std::string& name);

  // While loading, Awake and OnEnable wait until EndLoading, so that injection runs first.
  void BeginLoading();
  void EndLoading();

  void Frame(double realDeltaSeconds);

  Clock& clock() { return clock_; }
  Pointer& pointer() { return pointer_; }
  BackAction& backAction() { return backAction_; }
  // The front end reports Escape, a pad's B or a phone's back key; it is handled in the next
  // frame's input phase.
  void QueueBackPress() { backQueued_ = true; }
  // Set when a back press found nothing to close; the loop ends after this frame.
  bool quitRequested() const { return quitRequested_; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return tweens_; }
  void SetPreferences(Preferences* preferences) { preferences_ = preferences; }
  void SetPointerDispatcher(PointerEventDispatcher* dispatcher) { dispatcher_ = dispatcher; }
  // In a window the wall clock follows the system clock; headless it is simulated from frames.
  void UseSystemWallClock(bool system);

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  void Awaken(GameObject& object);
  void Deactivate(GameObject& object);
  void DisableTree(GameObject& object);
  void Activate(GameObject& object);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void CallSafely(Component& component, void (Component::*hook)(), const char* hookName);
  void RunFixedSteps();
  void StartNewComponents();
  void UpdateComponents();
  void FlushDestroyed();
  void CommitPreferences();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  std::unique_ptr<GameObject> CopyTree(const GameObject& original, CloneMap& map,
                                       std::vector<Component*>& created);

  Clock clock_;
  Pointer pointer_;
  BackAction backAction_;
  bool backQueued_ = false;
  bool quitRequested_ = false;
  RoutineScheduler routines_{clock_};
  TweenManager tweens_;
  Preferences* preferences_ = nullptr;
  PointerEventDispatcher* dispatcher_ = nullptr;
  bool loading_ = false;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;     // live components in creation order; null when gone
  std::vector<Component*> awaitingStart_;  // in creation order
  std::vector<Component*> awaitingAwake_;  // created while loading
  std::vector<WeakRef<GameObject>> destroyQueue_;
  std::vector<WeakRef<Component>> destroyComponentQueue_;
  bool componentsDirty_ = false;
  std::unordered_map<std::string, std::function<void(World&)>> scenes_;
  std::string pendingScene_;
  std::function<void()> pendingBetween_;
  std::shared_ptr<AsyncOperation> pendingSceneLoad_;
};

// Application-wide settings the game sets, as on the engine.
class Application {
 public:
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

 private:
  static inline int targetFrameRate_ = -1;
};

}  // namespace engine
