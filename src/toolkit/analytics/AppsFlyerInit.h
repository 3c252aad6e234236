// Starts the attribution service with the developer key of the key resource, in debug mode;
// without a key it is not started.
#pragma once

#include "toolkit/api/ISDKInit.h"
#include "toolkit/api/ToolkitBackend.h"

namespace tl {

class AppsFlyerInit : public ToolkitBackend, public ISDKInit {
 public:
  void Initilize() override;
};

}  // namespace tl
