// Where the toolkit's resources live: the game's content folder, in which resource paths as the
// toolkit names them ("ToluGames/SdkKeySettings") map to files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tl {

class ToolkitResources {
 public:
  // The settings asset's resource path, and the content file it maps to.
  static constexpr std::string_view kSdkKeySettings = "ToluGames/SdkKeySettings";
  static constexpr std::string_view kSdkKeySettingsFile = "toolkit/SdkKeySettings.json";

  static void UseContentRoot(std::filesystem::path root);
  static const std::filesystem::path& ContentRoot();

  // Reads a whole file; nothing when it cannot be read.
  static std::optional<std::string> ReadText(const std::filesystem::path& file);
};

}  // namespace tl
