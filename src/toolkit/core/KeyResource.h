// Reading and writing the encrypted key resource: Base64 text of the AES ciphertext of
// {"keys": [{"_keyName": ..., "_key": ...}, ...]} with unique key names. Reading is a pure
// function of the text, the AES key and the IV: it either yields every pair or a message saying
// what is wrong, and then no keys at all, so a damaged resource can never hand out a half-read
// or shifted key. Messages name entries by position and key name, never by key value.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/core/Keys.h"

namespace tl {

class KeyResource {
 public:
  struct Result {
    Keys keys;
    std::string error;  // empty when the resource was read in full
    bool ok() const { return error.empty(); }
  };

  static Result Read(std::string_view text, std::string_view aesKey, std::string_view aesIv);
  // The plaintext step alone (also used to check a plain key list before it is encrypted).
  static Result ParseKeys(std::string_view json);
  // The resource text for these keys; empty when the AES key or IV is unusable.
  static std::string Write(const Keys& keys, std::string_view aesKey, std::string_view aesIv);
};

}  // namespace tl
