// The common base of every toolkit implementation, so that the implementation factory can be
// offered any object and ask which of the toolkit's interfaces it serves.
#pragma once

namespace tl {

class ToolkitBackend {
 public:
  virtual ~ToolkitBackend() = default;
};

}  // namespace tl
