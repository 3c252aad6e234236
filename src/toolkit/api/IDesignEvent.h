// Reports a named design event with text values.
#pragma once

#include <map>
#include <string>

namespace tl {

class IDesignEvent {
 public:
  virtual ~IDesignEvent() = default;
  virtual void SendDesignEvent(const std::string& eventName,
                               const std::map<std::string, std::string>& values) = 0;
};

}  // namespace tl
