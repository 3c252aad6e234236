// A keyed pool of reusable scene objects, each known by one of its components T. Instances wait
// in a first-in first-out queue per key; a component that derives from this pool hands them out
// and takes them back. The pool holds weak references, so an instance destroyed while pooled
// (with the scene around it) is skipped rather than handed out again.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace tl::Helpers::PoolSystem {

template <class T>
class PoolSystem : public engine::Component {
 public:
  PoolSystem() = default;
  // The pooled instances belong to the original's scene; a copy starts with an empty pool.
  PoolSystem(const PoolSystem& other) : engine::Component(other) {}

  // The oldest instance waiting under `key`, taken out of the pool; null when there is none.
  T* GetIntanceFromPool(const std::string& key) {
    auto found = _pool.find(key);
    if (found == _pool.end()) return nullptr;
    std::deque<engine::WeakRef<T>>& queue = found->second;
    while (!queue.empty()) {
      T* instance = queue.front().Get();
      queue.pop_front();
      if (instance) return instance;
    }
    return nullptr;
  }

  // A new copy of `prefab`'s object at the scene root.
  T* CreateInstance(const T& prefab) {
    return world().Instantiate(prefab.gameObject()).template GetComponent<T>();
  }

  void ReturnInstanceToPool(const std::string& key, T& instance) {
    _pool[key].push_back(engine::WeakRef<T>(&instance));
  }

  // Instances waiting under `key`.
  size_t PooledCount(const std::string& key) const {
    auto found = _pool.find(key);
    return found == _pool.end() ? 0 : found->second.size();
  }

 private:
  std::unordered_map<std::string, std::deque<engine::WeakRef<T>>> _pool;
};

}  // namespace tl::Helpers::PoolSystem
