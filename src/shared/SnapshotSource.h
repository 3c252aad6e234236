// A service that shows its live numbers to automation snapshots, under the stable "game" paths
// outside checks read (money.real, drag.player.rpm, ...).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Fields.h"

namespace tl {

class SnapshotSource {
 public:
  SnapshotSource() {
    Registry().push_back(this);
    ++GenerationCounter();
  }
  SnapshotSource(const SnapshotSource&) : SnapshotSource() {}
  SnapshotSource& operator=(const SnapshotSource&) { return *this; }
  virtual ~SnapshotSource() {
    std::erase(Registry(), this);
    ++GenerationCounter();
  }
  virtual void WriteSnapshot(nlohmann::json& game) const = 0;

  // Every source that exists, templates and other worlds' included, in the order they were
  // made: a script that waits on one number reads the sources from here rather than search
  // every component of the scene each frame.
  static const std::vector<SnapshotSource*>& All() { return Registry(); }
  // Changes whenever a source is made or goes.
  static std::uint64_t Generation() { return GenerationCounter(); }

 private:
  static std::uint64_t& GenerationCounter() {
    static std::uint64_t generation = 0;
    return generation;
  }
  static std::vector<SnapshotSource*>& Registry() {
    static std::vector<SnapshotSource*> sources;
    return sources;
  }
};

// A snapshot written from the values the component declares with fields.Snapshot(...).
template <class T>
class DeclaredSnapshot : public SnapshotSource {
 public:
  void WriteSnapshot(nlohmann::json& game) const override {
    engine::FieldsOf<T>().WriteSnapshot(static_cast<const T&>(*this), game);
  }
};

}  // namespace tl
