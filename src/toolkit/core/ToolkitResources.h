// Where the toolkit's resources live: resource paths as the toolkit names them
// ("ToluGames/SdkKeySettings") map to files under the game's content folder, and content-relative
// names found inside them (the key resource) are checked to stay inside that folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tl {

class ToolkitResources {
 public:
  static constexpr std::string_view kSdkKeySettings = "ToluGames/SdkKeySettings";

  static void UseContentRoot(std::filesystem::path root);
  static const std::filesystem::path& ContentRoot();

  // The content file of a resource path, or nothing for a path the toolkit does not know.
  static std::optional<std::filesystem::path> FileFor(std::string_view resourcePath);
  // The file of a content-relative name; nothing for an absolute name or one that climbs out of
  // the content folder.
  static std::optional<std::filesystem::path> ContentFile(const std::string& relativeName);
  // Reads a whole file; nothing when it cannot be read.
  static std::optional<std::string> ReadText(const std::filesystem::path& file);
};

}  // namespace tl
