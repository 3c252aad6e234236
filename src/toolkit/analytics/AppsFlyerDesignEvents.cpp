/*
 * Hands each design event, with its name and values unchanged, to the attribution service and
 * keeps nothing itself.
 */
#include "toolkit/analytics/AppsFlyerDesignEvents.h"

#include "toolkit/local/LocalServices.h"

namespace tl {

void AppsFlyerDesignEvents::SendDesignEvent(const std::string& eventName,
                                            const std::map<std::string, std::string>& values) {
  LocalServices::Instance().attribution().SendEvent(eventName, values);
}

}  // namespace tl
