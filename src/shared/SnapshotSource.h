// A service that shows its live numbers to automation snapshots, under the stable "game" paths
// that scripted runs and their checks read (money.real, drag.player.rpm, ...).
#pragma once

#include <nlohmann/json.hpp>

#include "engine/Fields.h"

namespace tl {

class SnapshotSource {
 public:
  virtual ~SnapshotSource() = default;
  virtual void WriteSnapshot(nlohmann::json& game) const = 0;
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
