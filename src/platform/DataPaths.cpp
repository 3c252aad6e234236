#include "platform/DataPaths.h"

#include <system_error>

namespace platform {
namespace {

bool SameDirectory(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace

std::optional<DataPaths> DataPaths::Locate(const std::filesystem::path& executable,
                                           std::string* error) {
  const std::filesystem::path binDir = executable.parent_path();
  // The build folder is recognised by identity, not by what happens to exist nearby, so an
  // installed copy never reads a source tree that is still on the machine.
  if (SameDirectory(binDir, TORQUE_BUILD_DIR)) {
    return DataPaths{TORQUE_SOURCE_DIR "/content", TORQUE_BUILD_DIR "/art"};
  }
  const std::filesystem::path share = binDir.parent_path() / "share" / "torqueloop";
  std::error_code ignored;
  if (std::filesystem::is_directory(share / "content", ignored)) {
    return DataPaths{share / "content", share / "art"};
  }
  *error = "cannot find the game's content in " + (share / "content").string() + " (next to " +
           executable.string() + "); use --content DIR";
  return std::nullopt;
}

std::filesystem::path DataPaths::RunningExecutable() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self;
}

}  // namespace platform
