/*
 * Builds the message of a failed check, cutting the source path to its file name, and throws it.
 */
#include "engine/Check.h"

#include <filesystem>

namespace engine {

void FailCheck(const char* condition, const char* reason, const char* file, int line) {
  throw BrokenInvariant(std::string(reason) + " (" + condition + " failed at " +
                        std::filesystem::path(file).filename().string() + ":" +
                        std::to_string(line) + ")");
}

}  // namespace engine
