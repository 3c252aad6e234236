#include "toolkit/core/ToolkitResources.h"

#include <fstream>
#include <sstream>

namespace tl {
namespace {

std::filesystem::path& Root() {
  static std::filesystem::path root = "content";
  return root;
}

}  // namespace

void ToolkitResources::UseContentRoot(std::filesystem::path root) { Root() = std::move(root); }

const std::filesystem::path& ToolkitResources::ContentRoot() { return Root(); }

std::optional<std::filesystem::path> ToolkitResources::FileFor(std::string_view resourcePath) {
  if (resourcePath == kSdkKeySettings) {
    return Root() / "toolkit" / "SdkKeySettings.json";
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> ToolkitResources::ContentFile(
    const std::string& relativeName) {
  const std::filesystem::path name(relativeName);
  if (relativeName.empty() || name.has_root_path()) {
    return std::nullopt;
  }
  for (const std::filesystem::path& part : name.lexically_normal()) {
    if (part == "..") {
      return std::nullopt;
    }
  }
  return Root() / name.lexically_normal();
}

std::optional<std::string> ToolkitResources::ReadText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    return std::nullopt;
  }
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

}  // namespace tl
