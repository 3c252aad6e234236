// Makes the game's encrypted key resource from a plain key list.
//
//   make_key_resource PLAIN_KEYS.json OUTPUT.txt [--settings ENCRYPTION.json]
//
// PLAIN_KEYS.json is {"keys": [{"_keyName": "...", "_key": "..."}, ...]} with unique names; the
// AES key and IV come from the settings file (by default Encryption.json beside the key list).
// The list is checked by the same reader the game uses, and the written resource is read back
// before the tool reports success. Key values are never printed.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "toolkit/core/Encryption.h"
#include "toolkit/core/KeyResource.h"
#include "toolkit/core/ToolkitResources.h"

namespace {

int Usage() {
  std::cerr << "usage: make_key_resource PLAIN_KEYS.json OUTPUT.txt [--settings ENCRYPTION.json]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    return Usage();
  }
  const std::filesystem::path plainPath = argv[1];
  const std::filesystem::path outputPath = argv[2];
  std::filesystem::path settingsPath = plainPath.parent_path() / "Encryption.json";
  if (argc == 5) {
    if (std::string(argv[3]) != "--settings") {
      return Usage();
    }
    settingsPath = argv[4];
  }

  if (!tl::Encryption::LoadSettings(settingsPath)) {
    return 1;  // the loader has said what is wrong with the settings file
  }
  const std::optional<std::string> plain = tl::ToolkitResources::ReadText(plainPath);
  if (!plain) {
    std::cerr << plainPath.string() << ": cannot be read\n";
    return 1;
  }
  const tl::KeyResource::Result keys = tl::KeyResource::ParseKeys(*plain);
  if (!keys.ok()) {
    std::cerr << plainPath.string() << ": " << keys.error << "\n";
    return 1;
  }

  const std::string& aesKey = tl::Encryption::key();
  const std::string& aesIv = tl::Encryption::iv();
  const std::string resource = tl::KeyResource::Write(keys.keys, aesKey, aesIv);
  const tl::KeyResource::Result check = tl::KeyResource::Read(resource, aesKey, aesIv);
  if (!check.ok() || check.keys.keys.size() != keys.keys.keys.size()) {
    std::cerr << "the written resource does not read back: " << check.error << "\n";
    return 1;
  }

  std::ofstream output(outputPath, std::ios::binary | std::ios::trunc);
  output << resource << "\n";
  output.close();
  if (!output) {
    std::cerr << outputPath.string() << ": cannot be written\n";
    return 1;
  }
  std::cout << "wrote " << keys.keys.keys.size() << " keys to " << outputPath.string() << "\n";
  return 0;
}
