// Shows and hides the banner advertisement.
#pragma once

namespace tl {

class IBannerAd {
 public:
  virtual ~IBannerAd() = default;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

}  // namespace tl
