/*
 * Copies text between std::string and SDL's clipboard calls, keeping no state.
 */
#include "platform/SdlClipboard.h"

#include <SDL.h>

namespace platform {

bool SdlClipboard::SetText(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<std::string> SdlClipboard::GetText() {
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string copied(text);
  SDL_free(text);
  // SDL also returns an empty string on failure.
  if (copied.empty()) return {};
  return copied;
}

}  // namespace platform
