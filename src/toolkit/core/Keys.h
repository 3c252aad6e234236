// The plaintext of the key resource: the list of named service keys, in authored order.
#pragma once

#include <vector>

#include "toolkit/core/KeyNamePair.h"

namespace tl {

struct Keys {
  std::vector<KeyNamePair> keys;
};

}  // namespace tl
