// A node of the scene: a name, an active flag, a layer, a transform, children and components.
// Objects created by the world are live scene objects; objects created with CreateTemplate are
// templates (authored assets): their components receive no calls until a copy is instantiated.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class World;

// The engine's named layers; the UI sits on "UI".
namespace Layers {
constexpr int kDefault = 0;
constexpr int kUI = 5;
// Index of a named layer, or -1 if there is none.
int NameToLayer(std::string_view name);
}  // namespace Layers

class GameObject : public Object {
 public:
  GameObject(std::string name, World* world);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // A template object, outside any world.
  static std::unique_ptr<GameObject> CreateTemplate(std::string name);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World* world() const { return world_; }
  bool IsTemplate() const { return world_ == nullptr; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Creates a child object (of the same world or template).
  GameObject& CreateChild(std::string name);
  // Moves this object under `newParent` (null: the scene root); keeps the world pose by default.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  // The first descendant with this name, searched depth first; "a/b" follows a path of names.
  GameObject* FindChild(std::string_view nameOrPath) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    }
    return nullptr;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !IsTemplate()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> Detach(GameObject& child);
  void RefreshActiveInHierarchy(bool parentActive);

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !IsTemplate()) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
    }
    for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
  }

  std::string name_;
  World* world_;
  GameObject* parent_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  int layer_ = Layers::kDefault;
  Transform transform_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Maps the parts of a template to the parts of its copy, for references held inside components.
class CloneMap {
 public:
  GameObject* Map(GameObject* original) const { return static_cast<GameObject*>(Lookup(original)); }
  template <class T>
  T* Map(T* original) const {
    return static_cast<T*>(Lookup(original));
  }

 private:
  friend class World;
  Object* Lookup(Object* original) const {
    if (!original) return nullptr;
    auto it = map_.find(original);
    return it == map_.end() ? original : it->second;  // references outside the template stay
  }
  std::unordered_map<Object*, Object*> map_;
};

}  // namespace engine
