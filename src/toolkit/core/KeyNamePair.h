// One entry of the key resource: the name a backend asks for and the service key stored under it.
#pragma once

#include <string>

namespace tl {

class KeyNamePair {
 public:
  KeyNamePair() = default;
  explicit KeyNamePair(std::string keyName) : _keyName(std::move(keyName)) {}
  KeyNamePair(std::string keyName, std::string key)
      : _keyName(std::move(keyName)), _key(std::move(key)) {}

  const std::string& keyName() const { return _keyName; }
  const std::string& key() const { return _key; }

 private:
  std::string _keyName;
  std::string _key;
};

}  // namespace tl
