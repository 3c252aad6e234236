// Base of everything that lives in the scene (objects and their components). It carries a
// lifetime token so that tweens, routines and subscribers can hold weak references that go
// empty, instead of dangling, once the object is destroyed.
#pragma once

#include <memory>

namespace engine {

class Object {
 public:
  Object() = default;
  Object(const Object&) {}  // a copy is a new object with a lifetime of its own
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  std::weak_ptr<const int> LifeToken() const { return token_; }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

// A reference to a scene object or component that reads as null once the target is destroyed.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* target)
      : target_(target), token_(target ? target->LifeToken() : std::weak_ptr<const int>()) {}

  T* Get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const int> token_;
};

}  // namespace engine
