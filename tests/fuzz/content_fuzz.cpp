// Feeds damaged content files to the content loaders, in a copy of the game's content tree. The
// first byte picks the file the rest replaces: the league (read as the game reads its leagues,
// with every template it names), a car, a drag track, the drift arena or the coin resource
// (each read as a template). Whatever the file holds, the loaders either build it or raise a
// ContentError naming the file; any other exception or a crash is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "boot/GameComponents.h"
#include "economy/League.h"
#include "engine/ContentError.h"
#include "engine/ContentLoader.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFiles[] = {"leagues/rookie.json", "cars/rookie_coupe.json",
                                  "tracks/sunset_strip.json", "arenas/drift_arena.json",
                                  "resources/CoinImage.json"};

// The copy of the content tree that inputs are written into. Warnings of loaders are expected
// here; they are not printed, which would slow every run.
const fs::path& Content() {
  static const fs::path root = [] {
    engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
    const fs::path copy = fs::temp_directory_path() / ("content-fuzz-" + std::to_string(getpid()));
    fs::remove_all(copy);
    fs::copy(fs::path(TORQUE_SOURCE_DIR) / "content", copy, fs::copy_options::recursive);
    tl::RegisterGameComponents(engine::ComponentRegistry::Global());
    return copy;
  }();
  return root;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string relative = kFiles[data[0] % std::size(kFiles)];
  const fs::path file = Content() / relative;
  const std::string original = ReadAll(file);
  Write(file, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  {
    engine::ContentLoader content(Content());
    engine::PrefabLoader prefabs(content, engine::ComponentRegistry::Global());
    engine::Resources::Use(&content, &prefabs);
    try {
      if (relative.starts_with("leagues/")) {
        tl::League::Read(content.Load(relative), prefabs);
      } else {
        prefabs.LoadTemplate(relative);
      }
    } catch (const engine::ContentError&) {
    }
    engine::Resources::Use(nullptr, nullptr);
    engine::Resources::Clear();
  }
  Write(file, original);
  return 0;
}
