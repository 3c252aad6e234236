// Start-up of the second ad provider, which this build does not select: nothing to start, and
// the banner calls only log. Nothing makes one today; it is the slot a build that switches to
// that provider fills in ImplementationsFactory::CreateSDKinits.
#pragma once

#include "toolkit/api/IBannerAd.h"
#include "toolkit/api/ISDKInit.h"
#include "toolkit/api/ToolkitBackend.h"

namespace tl {

class PelmarInit : public ToolkitBackend, public ISDKInit, public IBannerAd {
 public:
  void Initilize() override {}
  void ShowBanner() override;
  void HideBanner() override;
};

}  // namespace tl
