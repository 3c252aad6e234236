/*
 * Keeps one process-wide content folder, "content" until UseContentRoot replaces it, and reads
 * whole files by the path given, without adding that folder.
 */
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

std::optional<std::string> ToolkitResources::ReadText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    return std::nullopt;
  }
  std::stringstream text;
  // An empty file inserts nothing and gives an empty string, not nullopt.
  text << stream.rdbuf();
  return text.str();
}

}  // namespace tl
