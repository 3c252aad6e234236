// Start-up of the store provider this build does not select: there is nothing to start. Nothing
// makes one today; it is the slot a build that sells through that store fills in
// ImplementationsFactory::CreateSDKinits, beside KortoSubscription.
#pragma once

#include "toolkit/api/ISDKInit.h"
#include "toolkit/api/ToolkitBackend.h"

namespace tl {

class KortoInit : public ToolkitBackend, public ISDKInit {
 public:
  void Initilize() override {}
};

}  // namespace tl
