/*
 * Current dereferences one unowned pointer, which Use swaps and which starts at an in-memory
 * fallback.
 */
#include "engine/Clipboard.h"

namespace engine {

namespace {

class MemoryClipboard : public Clipboard {
 public:
  bool SetText(const std::string& text) override {
    text_ = text;
    return true;
  }
  std::optional<std::string> GetText() override {
    // After SetText("") this returns nullopt, not an empty string.
    if (text_.empty()) return {};
    return text_;
  }

 private:
  std::string text_;
};

MemoryClipboard memoryClipboard;
Clipboard* current = &memoryClipboard;

}  // namespace

Clipboard& Clipboard::Current() { return *current; }

// Mapping null to the fallback lets Current dereference without a check.
void Clipboard::Use(Clipboard* clipboard) { current = clipboard ? clipboard : &memoryClipboard; }

}  // namespace engine
