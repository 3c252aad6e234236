// Starts the advertising mediation service: declares the nine ad events on the bus and hands
// their connection callbacks to the service as its notifications, records consent (granted at
// every start-up; no consent screen is shown in this flow), sets the service key and loads the
// three formats. When the service reports that it is initialised, the formats are loaded again
// and the banner is created at the bottom centre and shown.
#pragma once

#include <string>

#include "toolkit/api/IBannerAd.h"
#include "toolkit/api/ISDKInit.h"
#include "toolkit/api/ToolkitBackend.h"
#include "toolkit/bus/EventsObserver.h"

namespace tl {

class ApplovingInit : public ToolkitBackend, public ISDKInit, public IBannerAd {
 public:
  void Initilize() override;
  void ShowBanner() override;
  void HideBanner() override;

  void AfterConsentCallback();
  void OnAdRecievedReward(const std::string& name, const Payload& reward, const Payload& adinfo);

 private:
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();

  const std::string _consentKey = "AcceptedConcent";
  EventsObserver::PairAction OnRecievedRewardObserverCallBack;
};

}  // namespace tl
