/*
 * Maps resource names to checked paths under one root and to parsed JSON. A non-empty name passes
 * through Checked, which yields a normalised relative path. Load uses it as the key into
 * documents_ and, on a miss, reads, parses and stores the file before returning a node on its root
 * value. Exists, List and Resolve look only at the disk, never at that cache. The overloads taking
 * a node read the name from it and rewrap errors.
 */
#include "engine/ContentLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/ContentError.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Without a trailing separator, so that paths found under it are relative to it as written.
fs::path NormalRoot(const fs::path& root) {
  fs::path normal = root.lexically_normal();
  // A root of "content/" ends in an empty filename, so its parent "content" is kept; a bare "/"
  // has no relative part and stays.
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

// Runs `load` on the path `reference` holds; its errors are said as the reference's.
template <class Load>
auto Referenced(const ContentNode& reference, Load load) {
  // Read outside the try, so a field that is not a string reports its own error once instead of
  // being wrapped in itself.
  const std::string path = reference.AsString();
  try {
    return load(path);
  } catch (const ContentError& error) {
    throw ContentError(reference.File(), reference.Path(), error.what());
  }
}

}  // namespace

ContentLoader::ContentLoader(const fs::path& root) : root_(NormalRoot(root)) {}

std::string ContentLoader::DisplayName(const fs::path& relative) const {
  return (root_ / relative).lexically_normal().generic_string();
}

fs::path ContentLoader::Checked(std::string_view relativePath) const {
  const fs::path path(relativePath);
  const auto refuse = [&](const std::string& why) {
    throw ContentError(
        std::string(relativePath), "",
        why + "; resource paths stay inside the content folder " + root_.generic_string());
  };
  if (path.empty()) refuse("empty resource path");
  // A root path includes a root name alone, so "C:x" is refused on Windows too.
  if (path.has_root_path()) refuse("absolute resource path");
  // Normalising first folds inner steps: "cars/../a.json" becomes "a.json" and passes, while
  // "cars/../../a.json" becomes "../a.json" and is refused below.
  const fs::path normal = path.lexically_normal();
  for (const fs::path& part : normal) {
    if (part == "..") refuse("resource path leaves the content folder");
  }
  return normal;
}

ContentNode ContentLoader::Load(std::string_view relativePath) {
  const fs::path relative = Checked(relativePath);
  // Different spellings such as "cars/./a.json" and "cars/a.json" share one cache entry.
  const std::string key = relative.generic_string();
  if (const auto cached = documents_.find(key); cached != documents_.end()) {
    return ContentNode(cached->second);
  }
  const fs::path file = root_ / relative;
  auto document = std::make_shared<ContentDocument>();
  document->file = DisplayName(relative);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    throw ContentError(document->file, "", fs::exists(file) ? "not a file" : "file not found");
  }
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  // An empty file passes here, because inserting nothing marks text, not stream, as failed; the
  // parser then rejects it.
  if (!stream) throw ContentError(document->file, "", "cannot read the file");
  try {
    document->root = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& parseError) {
    // A syntax error, or a number too large for a double (1e400): both are the file's fault.
    // nlohmann's message: "[json.exception.parse_error.101] parse error at line 3, column 5: ...".
    std::string message = parseError.what();
    if (const auto start = message.find("] "); start != std::string::npos)
      message.erase(0, start + 2);
    throw ContentError(document->file, "", "invalid JSON: " + message);
  }
  // Only a successful parse gets here, so a file that failed is read again on the next Load.
  std::shared_ptr<const ContentDocument> parsed = std::move(document);
  documents_.emplace(key, parsed);
  return ContentNode(std::move(parsed));
}

ContentNode ContentLoader::Load(const ContentNode& reference) {
  return Referenced(reference, [this](const std::string& path) { return Load(path); });
}

// True for folders as well; a refused path throws rather than returning false.
bool ContentLoader::Exists(std::string_view relativePath) const {
  std::error_code error;
  return fs::exists(root_ / Checked(relativePath), error);
}

std::vector<std::string> ContentLoader::List(std::string_view relativeDir,
                                             std::string_view extension) const {
  // Empty means the root itself, which Checked would refuse.
  const fs::path dir = relativeDir.empty() ? fs::path() : Checked(relativeDir);
  std::string wanted(extension);
  if (!wanted.empty() && wanted.front() != '.') wanted.insert(wanted.begin(), '.');
  std::vector<std::string> files;
  std::error_code error;
  // A missing folder sets error at once, so the result is empty instead of an exception.
  for (fs::recursive_directory_iterator it(root_ / dir, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file()) continue;
    if (!wanted.empty() && it->path().extension() != wanted) continue;
    files.push_back(it->path().lexically_relative(root_).generic_string());
  }
  // Directory iteration order is unspecified; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

fs::path ContentLoader::Resolve(std::string_view relativePath) const {
  const fs::path relative = Checked(relativePath);
  fs::path file = root_ / relative;
  std::error_code error;
  if (!fs::exists(file, error)) throw ContentError(DisplayName(relative), "", "file not found");
  return file;
}

fs::path ContentLoader::Resolve(const ContentNode& reference) const {
  return Referenced(reference, [this](const std::string& path) { return Resolve(path); });
}

}  // namespace engine
