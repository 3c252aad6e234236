#pragma once
// The system clipboard, as the game sees it: text in, text out. The front end makes its own
// current (SDL's on the desktop, the page's in the browser); until then, and in headless runs,
// an in-memory clipboard stands in, which scripts fill with their "paste" step.
#include <optional>
#include <string>

namespace engine {

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Puts `text` on the clipboard; false when the system refused it, so the player must copy it
  // by hand from where it is shown.
  virtual bool SetText(const std::string& text) = 0;
  // The text the player copied or pasted; nothing when there is none to read yet.
  virtual std::optional<std::string> GetText() = 0;

  // The clipboard in use; never null. `clipboard` (nullptr: the in-memory one) stays owned by
  // the caller, who makes another current before destroying it.
  static Clipboard& Current();
  static void Use(Clipboard* clipboard);
};

}  // namespace engine
