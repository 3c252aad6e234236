// A service that shows its live numbers to automation snapshots, under the stable "game" paths
// outside checks read (money.real, drag.player.rpm, ...).
#pragma once

#include <nlohmann/json.hpp>

namespace tl {

class SnapshotSource {
 public:
  virtual ~SnapshotSource() = default;
  virtual void WriteSnapshot(nlohmann::json& game) const = 0;
};

}  // namespace tl
