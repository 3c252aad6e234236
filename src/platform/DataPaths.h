// platform/DataPaths — where the game's read-only data lives on this machine.
// Supports:
//  [x] an installed game: <prefix>/bin/torqueloop finds <prefix>/share/torqueloop/content and
//      the sprites rasterised at build time in <prefix>/share/torqueloop/art, relative to
//      itself, wherever the prefix is (a package, `cmake --install --prefix P`, dpkg -x)
//  [x] the binary in the build folder: the source tree's content/ and the build's art/
//  [ ] a binary copied anywhere else (it says where it looked)
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct DataPaths {
  std::filesystem::path content;
  std::filesystem::path art;

  // The paths for the binary at `executable`; empty with `error` naming where it looked.
  static std::optional<DataPaths> Locate(const std::filesystem::path& executable,
                                         std::string* error);
  // This process's own binary (/proc/self/exe).
  static std::filesystem::path RunningExecutable();
};

}  // namespace platform
