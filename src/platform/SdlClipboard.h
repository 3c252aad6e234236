#pragma once
// The desktop's clipboard through SDL, made current by the window front end while it lives.
#include "engine/Clipboard.h"

namespace platform {

class SdlClipboard : public engine::Clipboard {
 public:
  bool SetText(const std::string& text) override;
  std::optional<std::string> GetText() override;
};

}  // namespace platform
