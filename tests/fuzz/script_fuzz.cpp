// Feeds malformed automation scripts to the step reader, line by line as the runner reads them.
// A bad step must be refused with a reason; a step that is read must be one the runner can run
// (a frame count within bounds, a finite pointer position, a name to press).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "boot/ScriptStep.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  while (std::getline(script, line)) {
    try {
      const tl::ScriptStep step = tl::ScriptStep::Parse(line);
      const bool sound = step.frames >= 0 && step.frames <= tl::ScriptStep::kMaxFrames &&
                         std::isfinite(step.canvasPoint.x) && std::isfinite(step.canvasPoint.y) &&
                         (step.kind != tl::ScriptStep::Kind::Press || !step.names.empty());
      if (!sound) __builtin_trap();
    } catch (const tl::ScriptStepError&) {
    }
  }
  return 0;
}
