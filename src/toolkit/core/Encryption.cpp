/*
 * Decrypts and encrypts text with AES-256-CBC, carrying the ciphertext as Base64, and holds one
 * process-wide key and IV. Decrypt checks the key and IV, decodes the Base64, checks the block
 * count and then runs the cipher, stopping at the first failure with a message. Encrypt runs the
 * same cipher helper the other way. Both take the key and IV as arguments; the stored pair is
 * filled by LoadSettings or Configure and read back through key and iv.
 */
#include "toolkit/core/Encryption.h"

#include <openssl/evp.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/core/ToolkitResources.h"

namespace tl {
namespace {

struct Configured {
  std::string key;
  std::string iv;
};

Configured& Settings() {
  static Configured settings;
  return settings;
}

bool IsBase64Character(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

bool IsSkippable(unsigned char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Standard Base64 only: whole quartets, the alphabet, and '=' padding at the very end.
std::string DecodeBase64(std::string_view text, std::string& error) {
  std::string clean;
  clean.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsSkippable(c)) {
      continue;
    }
    if (!IsBase64Character(c) && c != '=') {
      // The offset counts in the text as given, white space included, so the character can be
      // found in the source.
      error = "not valid Base64: the character at offset " + std::to_string(i) +
              " is outside the Base64 alphabet";
      return {};
    }
    clean.push_back(static_cast<char>(c));
  }
  if (clean.empty()) {
    error = "is empty";
    return {};
  }
  if (clean.size() % 4 != 0) {
    error = "not valid Base64: " + std::to_string(clean.size()) +
            " characters is not a whole number of 4-character groups";
    return {};
  }
  const std::size_t firstPad = clean.find('=');
  std::size_t padding = 0;
  if (firstPad != std::string::npos) {
    padding = clean.size() - firstPad;
    // "QQ==" passes with padding 2; "Q=Q=" fails with 3, and "QQ=A" fails because a letter follows
    // the first '='.
    if (padding > 2 || clean.find_first_not_of('=', firstPad) != std::string::npos) {
      error = "not valid Base64: '=' padding appears before the end";
      return {};
    }
  }
  std::string bytes(clean.size() / 4 * 3, '\0');
  const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                      reinterpret_cast<const unsigned char*>(clean.data()),
                                      static_cast<int>(clean.size()));
  if (decoded < 0) {
    error = "not valid Base64";
    return {};
  }
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to 3 bytes, and taking off 2
  // leaves the one real byte.
  bytes.resize(static_cast<std::size_t>(decoded) - padding);
  return bytes;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs AES-256-CBC in either direction; false when the cipher rejects the data (on decryption
// that is bad padding, as the block count has been checked before).
bool RunCipher(bool encrypt, std::string_view input, std::string_view key, std::string_view iv,
               std::string& output) {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) {
    return false;
  }
  // OpenSSL reads 32 key bytes and 16 IV bytes through these bare pointers, whatever the views'
  // lengths, so callers run CheckKeyAndIv first.
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyBytes, ivBytes,
                        encrypt ? 1 : 0) != 1) {
    return false;
  }
  // Encryption adds 1 to 16 padding bytes, so 16 bytes of input give 32 of output; the extra block
  // leaves room for them.
  output.assign(input.size() + 16, '\0');
  int written = 0;
  int finalWritten = 0;
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  if (EVP_CipherUpdate(context.get(), out, &written,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
    // The update step may already have written decrypted blocks before the final step finds bad
    // padding; they are not handed on.
    output.clear();
    return false;
  }
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return true;
}

bool IsPrintableAscii(std::string_view text) {
  for (const char c : text) {
    // Both tests matter: a byte above 0x7f is negative where char is signed and caught by the
    // first, elsewhere by the second.
    if (c < 0x20 || c > 0x7e) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string Encryption::CheckKeyAndIv(std::string_view key, std::string_view iv) {
  if (key.size() != kKeyLength || !IsPrintableAscii(key)) {
    return "the AES key must be " + std::to_string(kKeyLength) + " ASCII characters";
  }
  if (iv.size() != kIvLength || !IsPrintableAscii(iv)) {
    return "the AES IV must be " + std::to_string(kIvLength) + " ASCII characters";
  }
  return "";
}

Encryption::Decrypted Encryption::Decrypt(std::string_view base64Text, std::string_view key,
                                          std::string_view iv) {
  Decrypted result;
  result.error = CheckKeyAndIv(key, iv);
  if (!result.error.empty()) {
    return result;
  }
  const std::string cipher = DecodeBase64(base64Text, result.error);
  if (!result.error.empty()) {
    return result;
  }
  // Tested here so that a cut-off text gets its own message instead of the one for bad padding.
  if (cipher.size() % 16 != 0) {
    result.error = "the ciphertext is " + std::to_string(cipher.size()) +
                   " bytes, not a whole number of 16-byte AES blocks (truncated?)";
    return result;
  }
  if (!RunCipher(false, cipher, key, iv, result.text)) {
    result.error = "does not decrypt with the configured AES key and IV (bad padding)";
  }
  return result;
}

std::string Encryption::Encrypt(std::string_view plaintext, std::string_view key,
                                std::string_view iv) {
  std::string cipher;
  // An empty result means failure without ambiguity, since even an empty plaintext gives one
  // padding block, 24 characters in Base64.
  if (!CheckKeyAndIv(key, iv).empty() || !RunCipher(true, plaintext, key, iv, cipher)) {
    return "";
  }
  return ToBase64(cipher);
}

std::string Encryption::ToBase64(std::string_view bytes) {
  // The extra byte is for the terminating zero that EVP_EncodeBlock writes but does not count: 16
  // bytes need 25, and 24 remain after the resize.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

bool Encryption::LoadSettings(const std::filesystem::path& settingsFile) {
  // Cleared first, so a failed load leaves nothing configured, not the earlier pair.
  Settings() = {};
  const std::string where = settingsFile.string() + ": ";
  const std::optional<std::string> text = ToolkitResources::ReadText(settingsFile);
  if (!text) {
    ToluGamesLoger::DataError(where + "cannot be read; the key resource cannot be decrypted");
    return false;
  }
  // With exceptions turned off a parse error gives a discarded value, which is no object and so
  // fails the next test.
  const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
  if (!settings.is_object() || !settings.contains("key") || !settings["key"].is_string() ||
      !settings.contains("iv") || !settings["iv"].is_string()) {
    ToluGamesLoger::DataError(where + "must be a JSON object with the texts \"key\" and \"iv\"");
    return false;
  }
  const std::string key = settings["key"].get<std::string>();
  const std::string iv = settings["iv"].get<std::string>();
  const std::string problem = CheckKeyAndIv(key, iv);
  if (!problem.empty()) {
    ToluGamesLoger::DataError(where + problem);
    return false;
  }
  Configure(key, iv);
  return true;
}

// Stores the pair unchecked; LoadSettings checks beforehand, and other callers can ask
// IsConfigured afterwards.
void Encryption::Configure(std::string key, std::string iv) {
  Settings() = {std::move(key), std::move(iv)};
}

bool Encryption::IsConfigured() { return CheckKeyAndIv(Settings().key, Settings().iv).empty(); }

// The reference is to the stored text itself, so a later Configure or LoadSettings changes what it
// shows.
const std::string& Encryption::key() { return Settings().key; }

const std::string& Encryption::iv() { return Settings().iv; }

}  // namespace tl
