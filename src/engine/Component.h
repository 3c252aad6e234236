// A behaviour attached to a scene object. The world calls its hooks in a fixed order:
//   Awake      once, when the object is first active (after injection, for scene objects);
//   OnEnable   each time it becomes active and enabled;
//   Start      once, in the frame after creation, before its first Update;
//   FixedUpdate on every physics step, Update once a frame, while active and enabled;
//   OnDisable  each time it stops being active and enabled; OnDestroy once, when destroyed.
// Game classes derive from Behaviour<Self>, which lets templates be copied component by component;
// Behaviour<Self, Base> puts a shared component base (itself derived from Component) between.
#pragma once

#include <memory>
#include <string>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class CloneMap;

class Component : public Object {
 public:
  Component() = default;
  // A copy (from a template) keeps only the authored state, never the engine's bookkeeping.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Runs the routine at once up to its first wait and keeps it going while this object is
  // active; an empty handle comes back if the object is inactive.
  RoutineHandle StartCoroutine(Routine routine);
  // Stopping an empty or finished handle is harmless.
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // A description for messages: "object name (ComponentType)".
  std::string DebugName() const;

  virtual std::unique_ptr<Component> Clone() const = 0;
  // Called on a fresh copy so that references into the copied template can be pointed at the
  // corresponding parts of the copy.
  virtual void OnCloned(const CloneMap&) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults mark the component as not needing the call, so the world skips it afterwards.
  virtual void Update() { wantsUpdate_ = false; }
  virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class World;
  friend class GameObject;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableDelivered_ = false;
  bool destroyed_ = false;
  bool wantsUpdate_ = true;
  bool wantsFixedUpdate_ = true;
};

// Base is Component, or a game class derived from it that several behaviours share.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  using Base::Base;

  std::unique_ptr<Component> Clone() const override {
    if constexpr (std::is_copy_constructible_v<Derived>) {
      return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    } else {
      return nullptr;  // services are never templates; World::Instantiate reports it
    }
  }
  // A component that declares its fields (engine/Fields.h) has its links pointed at the copy;
  // one that overrides this for more calls it first.
  void OnCloned(const CloneMap& map) override {
    if constexpr (HasFields<Derived>)
      FieldsOf<Derived>().RemapLinks(static_cast<Derived&>(*this), map);
  }
};

}  // namespace engine
