/*
 * Owns the scene's objects and drives them through one frame at a time. Components enter through
 * Register, which calls Awake at once or leaves it to EndLoading or Activate; StartNewComponents
 * later calls Start, and from then on the update loops reach them. Destroy only queues, and
 * FlushDestroyed does the removal near the end of the frame, before a requested scene load, so
 * hooks may doom objects while lists are being walked. Lists of raw component pointers run beside
 * the owning object tree, and must forget a component before the tree frees it.
 */
#include "engine/World.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/Check.h"
#include "engine/Debug.h"
#include "engine/Preferences.h"
#include "engine/Reactive.h"

namespace engine {

namespace {
World* currentWorld = nullptr;

double SystemWallClockSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

World::World() {
  // A headless run's simulated wall clock starts from the real moment it was launched.
  clock_.wallClockSeconds = SystemWallClockSeconds();
  MakeCurrent();
}

World::~World() {
  // A world made later may have taken over; its clock and pointer must then stay installed.
  if (currentWorld == this) {
    currentWorld = nullptr;
    Time::Use(nullptr);
    Input::Use(nullptr);
  }
}

World* World::Current() { return currentWorld; }

void World::MakeCurrent() {
  currentWorld = this;
  Time::Use(&clock_);
  Input::Use(&pointer_);
}

void World::UseSystemWallClock(bool system) {
  clock_.simulatedWallClock = !system;
  // Read at once, so the clock is right before the next frame. Switching back to simulation goes
  // on from the last reading.
  if (system) clock_.wallClockSeconds = SystemWallClockSeconds();
}

// --- creation --------------------------------------------------------------------------------

GameObject& World::CreateGameObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(std::move(name), this);
  GameObject& ref = *object;
  object->parent_ = parent;
  object->RefreshActiveInHierarchy(parent ? parent->activeInHierarchy() : true);
  (parent ? parent->children_ : roots_).push_back(std::move(object));
  return ref;
}

// A component on an inactive object gets no Awake here; Activate delivers it later, finding
// awoken_ still false. Either way it already waits in awaitingStart_.
void World::Register(Component& component) {
  components_.push_back(&component);
  awaitingStart_.push_back(&component);
  if (loading_) {
    awaitingAwake_.push_back(&component);
  } else if (component.owner_->activeInHierarchy()) {
    CallSafely(component, &Component::Awake, "Awake");
    component.awoken_ = true;
    if (component.enabled_) EnableComponent(component);
  }
}

// Returns a detached copy. `map` gains a pair for each object and component, and `created` lists
// the clones with a parent's before its children's, the order in which Instantiate wakes them.
std::unique_ptr<GameObject> World::CopyTree(const GameObject& original, CloneMap& map,
                                            std::vector<Component*>& created) {
  auto copy = std::make_unique<GameObject>(original.name(), this);
  map.map_[const_cast<GameObject*>(&original)] = copy.get();
  copy->activeSelf_ = original.activeSelf_;
  copy->layer_ = original.layer_;
  copy->transform_.SetLocalPosition(original.transform().localPosition());
  copy->transform_.SetLocalRotation(original.transform().localRotation());
  copy->transform_.SetLocalScale(original.transform().localScale());
  for (const auto& component : original.components_) {
    std::unique_ptr<Component> clone = component->Clone();
    if (!clone) {
      // Thrown before Instantiate attaches or registers anything, so the partial copy is simply
      // freed and the scene is unchanged.
      throw std::logic_error(component->DebugName() + " cannot be copied from a template");
    }
    clone->owner_ = copy.get();
    map.map_[component.get()] = clone.get();
    created.push_back(clone.get());
    copy->components_.push_back(std::move(clone));
  }
  for (const auto& child : original.children_) {
    auto childCopy = CopyTree(*child, map, created);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
  CloneMap map;
  std::vector<Component*> created;
  auto copy = CopyTree(original, map, created);
  GameObject& ref = *copy;
  copy->parent_ = parent;
  copy->RefreshActiveInHierarchy(parent ? parent->activeInHierarchy() : true);
  (parent ? parent->children_ : roots_).push_back(std::move(copy));
  // Runs after the whole tree is copied, so `map` is complete and a clone can look up objects that
  // come later in the tree.
  for (Component* c : created) c->OnCloned(map);
  // Brought alive only once the whole copy exists, so Awake may look at any part of it.
  for (Component* c : created) Register(*c);
  return ref;
}

// Roots are matched before any descendants: with roots A (holding a child "Door") and "Door", the
// root "Door" is returned although A comes first.
GameObject* World::Find(std::string_view name) const {
  for (const auto& root : roots_) {
    if (!root->activeInHierarchy() || root->destroyed_) continue;
    if (root->name() == name) return root.get();
  }
  for (const auto& root : roots_) {
    if (!root->activeInHierarchy() || root->destroyed_) continue;
    if (GameObject* found = root->FindChild(name); found && found->activeInHierarchy())
      return found;
  }
  return nullptr;
}

void World::RegisterScene(const std::string& name, std::function<void(World&)> build) {
  scenes_[name] = std::move(build);
}

// Only records the request; Frame carries it out after its removal phase, outside the component
// loops. An unknown name throws here, leaving an earlier request as it was.
std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name,
                                                      std::function<void()> between) {
  if (!scenes_.contains(name)) throw std::logic_error("no scene named \"" + name + "\"");
  pendingScene_ = name;
  pendingBetween_ = std::move(between);
  pendingSceneLoad_ = std::make_shared<AsyncOperation>();
  return pendingSceneLoad_;
}

void World::LoadScene(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) throw std::logic_error("no scene named \"" + name + "\"");
  // Destroy merely queues, so roots_ does not change under this loop.
  for (auto& root : roots_) Destroy(*root);
  FlushDestroyed();
  // Runs while the old scene is gone and the new one not yet built. It is taken out first, so it
  // runs for one load only.
  if (auto between = std::exchange(pendingBetween_, nullptr)) between();
  it->second(*this);
}

void World::BeginLoading() { loading_ = true; }

void World::EndLoading() {
  // Cleared first, so a component added by an Awake below is woken directly by Register.
  loading_ = false;
  for (size_t i = 0; i < awaitingAwake_.size(); ++i) {
    Component* c = awaitingAwake_[i];
    // An earlier Awake in this loop may have activated this object, and so woken the component
    // already. Inactive ones are left for Activate.
    if (c->destroyed_ || c->awoken_ || !c->owner_->activeInHierarchy()) continue;
    CallSafely(*c, &Component::Awake, "Awake");
    c->awoken_ = true;
    if (c->enabled_) EnableComponent(*c);
  }
  awaitingAwake_.clear();
}

// --- activation ------------------------------------------------------------------------------

void World::CallSafely(Component& component, void (Component::*hook)(), const char* hookName) {
  RunSurvivingFailures([&] { (component.*hook)(); },
                       [&] { return std::string(hookName) + " of " + component.DebugName(); });
}

void World::EnableComponent(Component& c) {
  if (c.onEnableDelivered_ || !c.isActiveAndEnabled()) return;
  // Set before the call, so that a component disabled from within its own OnEnable still gets the
  // matching OnDisable.
  c.onEnableDelivered_ = true;
  CallSafely(c, &Component::OnEnable, "OnEnable");
}

void World::DisableComponent(Component& c) {
  if (!c.onEnableDelivered_) return;
  c.onEnableDelivered_ = false;
  CallSafely(c, &Component::OnDisable, "OnDisable");
}

void World::Activate(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  if (!loading_) {
    // By index, with the size read anew, because Awake and OnEnable may add components to this
    // object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
      Component& c = *object.components_[i];
      if (c.destroyed_) continue;
      if (!c.awoken_) {
        CallSafely(c, &Component::Awake, "Awake");
        c.awoken_ = true;
      }
      if (c.enabled_) EnableComponent(c);
    }
  }
  for (size_t i = 0; i < object.children_.size(); ++i) Activate(*object.children_[i]);
}

// The active flags must already be refreshed, since the routines to stop are picked by them.
void World::Deactivate(GameObject& object) {
  DisableTree(object);
  // Routines of everything that just went inactive stop, as their owners are no longer running.
  routines_.StopWhere([](const Component& c) { return !c.gameObject().activeInHierarchy(); });
}

void World::DisableTree(GameObject& object) {
  for (auto& c : object.components_) DisableComponent(*c);
  for (auto& child : object.children_) DisableTree(*child);
}

// --- destruction -----------------------------------------------------------------------------

void World::Destroy(GameObject& object) { destroyQueue_.emplace_back(&object); }

void World::Destroy(Component& component) { destroyComponentQueue_.emplace_back(&component); }

void World::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  DisableComponent(c);
  // A component that never had its Awake gets no OnDestroy either.
  if (c.awoken_) CallSafely(c, &Component::OnDestroy, "OnDestroy");
  c.destroyed_ = true;
  routines_.StopWhere([&](const Component& owner) { return &owner == &c; });
  // The slot is emptied rather than erased, so positions hold for loops going by index;
  // FlushDestroyed compacts the list.
  std::replace(components_.begin(), components_.end(), &c, static_cast<Component*>(nullptr));
  componentsDirty_ = true;
}

void World::DestroyNow(GameObject& object) {
  if (object.destroyed_) return;
  // Set before the hooks run, so an object queued twice, or under a doomed ancestor, is not
  // destroyed again.
  object.destroyed_ = true;
  for (auto& c : object.components_) DestroyComponentNow(*c);
  for (auto& child : object.children_) DestroyNow(*child);
}

void World::FlushDestroyed() {
  // First everything doomed gets its last calls (which may doom more); then the bookkeeping
  // forgets it while it still exists; only then is it freed.
  std::vector<Component*> doomedComponents;
  for (size_t i = 0; i < destroyComponentQueue_.size(); ++i) {
    Component* c = destroyComponentQueue_[i].Get();
    if (!c || c->destroyed_) continue;
    DestroyComponentNow(*c);
    doomedComponents.push_back(c);
  }
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    GameObject* object = destroyQueue_[i].Get();
    if (object && !object->destroyed_) DestroyNow(*object);
  }
  if (componentsDirty_) {
    std::erase(components_, nullptr);
    std::erase_if(awaitingStart_, [](Component* c) { return c->destroyed_; });
    std::erase_if(awaitingAwake_, [](Component* c) { return c->destroyed_; });
    componentsDirty_ = false;
  }
  // Must precede the freeing of objects below, which could take c's owner, and c with it.
  for (Component* c : doomedComponents) {
    std::erase_if(c->owner_->components_, [&](const auto& owned) { return owned.get() == c; });
  }
  for (auto& weak : destroyQueue_) {
    GameObject* object = weak.Get();
    if (!object) continue;  // already freed with an ancestor
    if (object->parent_) {
      object->parent_->Detach(*object);
    } else {
      std::erase_if(roots_, [&](const auto& r) { return r.get() == object; });
    }
  }
  destroyComponentQueue_.clear();
  destroyQueue_.clear();
}

// --- the frame -------------------------------------------------------------------------------

void World::RunFixedSteps() {
  // Runs as many steps as fit in the scaled time. At 30 frames a second the first frame (0.033 s)
  // runs one step, to 0.02; the second (0.067 s) runs two, to 0.04 and 0.06.
  while (HasReached(clock_.time, clock_.fixedTime + Clock::kFixedDeltaSeconds)) {
    clock_.AdvanceFixedStep();
    // Makes Time::deltaTime() return the fixed step for FixedUpdate and the routines resumed
    // below.
    clock_.inFixedStep = true;
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = components_[i];
      if (c && c->started_ && c->wantsFixedUpdate_ && c->isActiveAndEnabled()) {
        CallSafely(*c, &Component::FixedUpdate, "FixedUpdate");
      }
    }
    routines_.ResumeAfterFixedStep();
    clock_.inFixedStep = false;
  }
}

void World::StartNewComponents() {
  std::vector<Component*> pending;
  // Swapped out, so components registered by a Start wait for the next frame instead of growing
  // the list being walked.
  pending.swap(awaitingStart_);
  for (Component* c : pending) {
    if (c->destroyed_) continue;
    if (!c->isActiveAndEnabled() || !c->awoken_) {
      awaitingStart_.push_back(c);  // starts once it is first active and enabled
      continue;
    }
    // Set before the call, so Start is not repeated; Update follows in the same frame.
    c->started_ = true;
    CallSafely(*c, &Component::Start, "Start");
  }
}

void World::UpdateComponents() {
  // Components added by an Update lie beyond `count` and wait for the next frame.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->wantsUpdate_ && c->isActiveAndEnabled()) {
      CallSafely(*c, &Component::Update, "Update");
    }
  }
}

void World::Frame(double realDeltaSeconds) {
  MakeCurrent();
  // 1. Clocks.
  clock_.Advance(realDeltaSeconds, kMaximumDeltaSeconds);
  // Simulated time takes the whole real delta, neither capped nor scaled.
  clock_.wallClockSeconds = clock_.simulatedWallClock ? clock_.wallClockSeconds + realDeltaSeconds
                                                      : SystemWallClockSeconds();
  // 2. Physics.
  RunFixedSteps();
  // 3. Input: the stream before the UI's events (see the order above).
  pointer_.Sample();
  FrameStream::Tick(clock_.frameCount);
  if (dispatcher_) dispatcher_->DispatchPointer(pointer_);
  // A back press that no handler takes asks to quit. Several presses queued within one frame count
  // as one.
  if (std::exchange(backQueued_, false) && !backAction_.Press()) quitRequested_ = true;
  // 4-5. Start, then Update.
  StartNewComponents();
  UpdateComponents();
  // 6. Routines.
  routines_.ResumeDue();
  // 7. Tweens.
  tweens_.Update(clock_.deltaTime, clock_.unscaledDeltaTime);
  // 8. Removal, a scene load, saving.
  FlushDestroyed();
  if (pendingSceneLoad_) {
    // The request is cleared before loading, so a scene that asks for another load while being
    // built has it kept for the next frame.
    auto operation = std::exchange(pendingSceneLoad_, nullptr);
    LoadScene(std::exchange(pendingScene_, {}));
    operation->isDone = true;
  }
  CommitPreferences();
}

void World::CommitPreferences() {
  if (!preferences_) return;
  // Read before Commit, to tell a first failure from a repeated one.
  const bool wasFailing = preferences_->IsCommitFailing();
  // A failing disk is reported once; the writes stay pending and go with the next good commit.
  if (!preferences_->Commit() && !wasFailing) {
    Debug::LogError("saving progress failed: " + preferences_->LastError());
  }
}

}  // namespace engine
