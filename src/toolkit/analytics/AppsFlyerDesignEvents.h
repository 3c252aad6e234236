// Sends design events to the attribution service. This build does not select it.
#pragma once

#include "toolkit/api/IDesignEvent.h"
#include "toolkit/api/ToolkitBackend.h"

namespace tl {

class AppsFlyerDesignEvents : public ToolkitBackend, public IDesignEvent {
 public:
  void SendDesignEvent(const std::string& eventName,
                       const std::map<std::string, std::string>& values) override;
};

}  // namespace tl
