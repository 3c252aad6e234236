// Starts one outside service during the toolkit's start-up.
#pragma once

namespace tl {

class ISDKInit {
 public:
  virtual ~ISDKInit() = default;
  virtual void Initilize() = 0;
};

}  // namespace tl
