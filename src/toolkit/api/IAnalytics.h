// Reports level start, completion and failure to analytics.
#pragma once

#include <string>

namespace tl {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void SendLevelCompletedEvent() = 0;
  virtual void SendLevelStartEvent(int levelNumber, int cycleNumber, int levelIndex,
                                   const std::string& levelType) = 0;
  virtual void SendLevelFailedEvent() = 0;
};

}  // namespace tl
