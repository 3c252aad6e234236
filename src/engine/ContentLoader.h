#pragma once
// The one way into the authored content tree (`--content DIR`). Loads JSON files as
// ContentNodes, caching each parsed file; lists and resolves other assets (textures, fonts,
// sounds). Resource names come from content files, so every relative path is checked: an
// absolute path or one that climbs out with ".." is refused with a ContentError.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ContentNode.h"

namespace engine {

class ContentLoader {
 public:
  explicit ContentLoader(const std::filesystem::path& root);

  const std::filesystem::path& Root() const { return root_; }

  // The root value of a JSON file. Throws ContentError when the file is missing, unreadable or
  // not valid JSON (with line and column).
  ContentNode Load(std::string_view relativePath);
  // The file a text field names. A problem with the path itself (refused, missing, not JSON)
  // also names the file and field that hold it: "<file>: <field>: <path>: file not found".
  ContentNode Load(const ContentNode& reference);
  bool Exists(std::string_view relativePath) const;
  // Files under the folder and its subfolders whose extension is `extension` (".json" or
  // "json"; empty for all), as sorted paths relative to the root. Empty when there are none.
  std::vector<std::string> List(std::string_view relativeDir, std::string_view extension) const;
  // The file's path on disk; throws ContentError when it does not exist.
  std::filesystem::path Resolve(std::string_view relativePath) const;
  // The same for the path a text field names, with the field's file and path in errors.
  std::filesystem::path Resolve(const ContentNode& reference) const;

 private:
  // The checked path relative to the root, normalised.
  std::filesystem::path Checked(std::string_view relativePath) const;
  std::string DisplayName(const std::filesystem::path& relative) const;

  std::filesystem::path root_;
  std::unordered_map<std::string, std::shared_ptr<const ContentDocument>> documents_;
};

}  // namespace engine
