/*
 * Turns the encrypted text into key pairs and back. Read decrypts and passes the plaintext to
 * ParseKeys, which checks the JSON shape entry by entry; Write builds the same shape and encrypts
 * it. Each fault leaves through Failure, so pairs gathered before it are dropped with the local
 * result.
 */
#include "toolkit/core/KeyResource.h"

#include <nlohmann/json.hpp>
#include <set>

#include "toolkit/core/Encryption.h"

namespace tl {
namespace {

// The result starts with an empty key list, and only the message is filled in. The error must not
// be empty, since ok() tests just that.
KeyResource::Result Failure(std::string error) {
  KeyResource::Result result;
  result.error = std::move(error);
  return result;
}

}  // namespace

KeyResource::Result KeyResource::Read(std::string_view text, std::string_view aesKey,
                                      std::string_view aesIv) {
  Encryption::Decrypted plain = Encryption::Decrypt(text, aesKey, aesIv);
  if (!plain.error.empty()) {
    return Failure(plain.error);
  }
  return ParseKeys(plain.text);
}

KeyResource::Result KeyResource::ParseKeys(std::string_view json) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& error) {
    // The library's own message quotes the text it read, which may be a key.
    return Failure("the decrypted text is not JSON (syntax error at byte " +
                   std::to_string(error.byte) + ")");
  } catch (const nlohmann::json::exception&) {
    // A number such as 1e999 is valid syntax but does not fit a double; the library reports it
    // with an exception other than parse_error.
    return Failure("the decrypted text is not JSON the game can read (a number out of range)");
  }
  // The order of the tests matters: document is not const, so indexing a missing "keys" would
  // insert a null, and indexing an array by name would throw.
  if (!document.is_object() || !document.contains("keys") || !document["keys"].is_array()) {
    return Failure("the decrypted JSON is not an object with a \"keys\" array");
  }
  Result result;
  std::set<std::string> seen;
  const nlohmann::json& entries = document["keys"];
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const nlohmann::json& entry = entries[i];
    const std::string where = "keys[" + std::to_string(i) + "]";
    if (!entry.is_object()) {
      return Failure(where + " is not an object");
    }
    for (const char* member : {"_keyName", "_key"}) {
      // Indexing a const object by a missing name is undefined in this library, so contains must
      // come first.
      if (!entry.contains(member) || !entry[member].is_string()) {
        return Failure(where + "." + member + " is missing or not a string");
      }
    }
    std::string name = entry["_keyName"].get<std::string>();
    // insert copies the name, which is still needed below. If entries 0 and 1 share a name, the
    // message begins with "keys[1]". Empty names and empty keys are accepted.
    if (!seen.insert(name).second) {
      return Failure(where + ": the key name \"" + name + "\" appears more than once");
    }
    result.keys.keys.emplace_back(std::move(name), entry["_key"].get<std::string>());
  }
  return result;
}

std::string KeyResource::Write(const Keys& keys, std::string_view aesKey, std::string_view aesIv) {
  // Starting from an explicit array makes an empty list come out as [] rather than null, which
  // ParseKeys would refuse.
  nlohmann::json entries = nlohmann::json::array();
  for (const KeyNamePair& pair : keys.keys) {
    entries.push_back({{"_keyName", pair.keyName()}, {"_key", pair.key()}});
  }
  // Names must be unique for Read to accept the text again, and strings must be UTF-8, because
  // dump throws on other bytes.
  const nlohmann::json document = {{"keys", entries}};
  return Encryption::Encrypt(document.dump(), aesKey, aesIv);
}

}  // namespace tl
