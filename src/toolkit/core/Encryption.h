// AES-256-CBC with PKCS7 padding over Base64 text: the wrapping of the key resource. The AES key
// and initialisation vector are settings of the build, read from a settings file at start-up
// rather than written into the code. Decrypt and Encrypt take them as arguments and touch no
// other state, so the key resource can be read (and fuzzed) on its own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tl {

class Encryption {
 public:
  static constexpr std::size_t kKeyLength = 32;  // characters of the AES-256 key text
  static constexpr std::size_t kIvLength = 16;   // characters of the initialisation vector text

  struct Decrypted {
    std::string text;
    std::string error;  // empty on success; never contains the plaintext
  };

  // Base64 text to plaintext. Whitespace and line breaks in the text are skipped.
  static Decrypted Decrypt(std::string_view base64Text, std::string_view key, std::string_view iv);
  // Plaintext to Base64 text (one line), the inverse of Decrypt.
  static std::string Encrypt(std::string_view plaintext, std::string_view key, std::string_view iv);
  // Standard Base64 with padding, on one line.
  static std::string ToBase64(std::string_view bytes);

  // Reads {"key": ..., "iv": ...}; on any fault reports it naming the file and leaves the
  // configured values empty, so that every later decryption fails with a message instead.
  static bool LoadSettings(const std::filesystem::path& settingsFile);
  static void Configure(std::string key, std::string iv);
  // True once settings with a usable key and IV are in force.
  static bool IsConfigured();
  static const std::string& key();
  static const std::string& iv();

  // Why a key or IV cannot be used, or "" when it can.
  static std::string CheckKeyAndIv(std::string_view key, std::string_view iv);
};

}  // namespace tl
