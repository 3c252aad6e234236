/*
 * Keeps the scene tree consistent while objects are created, moved and switched on or off. Each
 * object is owned by its parent's child list or, at the top of a world, by the world's root list.
 * Whether an object is effectively active is cached per node, so a change first refreshes the
 * subtree and then tells the world if the changed object's own result flipped. Templates have no
 * world and skip those calls.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Check.h"
#include "engine/World.h"

namespace engine {

int Layers::NameToLayer(std::string_view name) {
  if (name == "Default") return kDefault;
  if (name == "UI") return kUI;
  return -1;
}

GameObject::GameObject(std::string name, World* world)
    : name_(std::move(name)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
  return std::make_unique<GameObject>(std::move(name), nullptr);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  // Under an inactive parent, SetActive(true) changes only the object's own flag: the effective
  // state stays false and the world hears nothing.
  if (!world_ || wasActive == activeInHierarchy_) return;
  if (activeInHierarchy_) {
    world_->Activate(*this);
  } else {
    world_->Deactivate(*this);
  }
}

// Recomputes the cached state downwards from the parent's. A child whose own flag is off stays
// inactive when its parent comes on.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (auto& child : children_) child->RefreshActiveInHierarchy(activeInHierarchy_);
}

GameObject& GameObject::CreateChild(std::string name) {
  if (world_) return world_->CreateGameObject(std::move(name), this);
  auto child = std::make_unique<GameObject>(std::move(name), nullptr);
  child->parent_ = this;
  // A new child starts out as active; under an inactive template parent this corrects its cached
  // state.
  child->RefreshActiveInHierarchy(activeInHierarchy_);
  children_.push_back(std::move(child));
  return *children_.back();
}

// Hands ownership to the caller, who must store the result: dropping it destroys the child and its
// subtree.
std::unique_ptr<GameObject> GameObject::Detach(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == &child; });
  TORQUE_CHECK(it != children_.end(), "a child is always in its parent's list");
  auto owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  TORQUE_CHECK(world_, "templates are arranged when they are built, not moved later");
  // The world pose is read before parent_ changes, because afterwards it would be measured under
  // the new parent.
  const glm::vec3 position = transform_.position();
  const glm::quat rotation = transform_.rotation();
  const bool wasActive = activeInHierarchy_;

  // Holds the object between the two lists; erasing its slot while the slot still owned it would
  // destroy it.
  std::unique_ptr<GameObject> self;
  if (parent_) {
    self = parent_->Detach(*this);
  } else {
    auto& roots = world_->roots_;
    auto it =
        std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == this; });
    self = std::move(*it);
    roots.erase(it);
  }
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
  } else {
    world_->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
  }
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  if (wasActive != activeInHierarchy_) {
    if (activeInHierarchy_) {
      world_->Activate(*this);
    } else {
      world_->Deactivate(*this);
    }
  }
}

// With "a/b", a must be a direct child, but b may lie at any depth below it. If the first a holds
// no b, the next child named a is tried.
GameObject* GameObject::FindChild(std::string_view nameOrPath) const {
  if (auto slash = nameOrPath.find('/'); slash != std::string_view::npos) {
    for (const auto& child : children_) {
      if (child->name_ == nameOrPath.substr(0, slash)) {
        if (GameObject* found = child->FindChild(nameOrPath.substr(slash + 1))) return found;
      }
    }
    return nullptr;
  }
  // Direct children are compared before any subtree is entered, so a direct child wins over a
  // deeper namesake under an earlier sibling.
  for (const auto& child : children_) {
    if (child->name_ == nameOrPath) return child.get();
  }
  for (const auto& child : children_) {
    if (GameObject* found = child->FindChild(nameOrPath)) return found;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& ref = *component;
  // The owner is set and the component stored before the world learns of it; ref stays valid
  // because only the owning pointer moves.
  components_.push_back(std::move(component));
  if (world_) world_->Register(ref);
}

}  // namespace engine
