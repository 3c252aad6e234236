#pragma once
// A whole preferences store as a short text a player can carry to another device: pasted into a
// chat or an e-mail, or kept in a file.
//
// The store's entries (in key order: key, type, value) are packed with varints and compressed by
// a small LZ77 of our own, which finds the repeated key words (league and part names, the
// upgrade prefixes) without a dictionary that would tie the code to one version of the game's
// keys. A frame of magic, code version, both lengths and a CRC-32 of everything before it holds
// the result, written in Crockford's base32 (digits and capitals, no I, L, O or U) in groups of
// five joined by dashes. Reading ignores case, spaces, line breaks and dashes, and takes O, I and
// L for 0, 1 and 1, since those are what chat programs and hand copying change.
//
// Reading is strict: a character outside the alphabet, a code cut short or with extra text, a
// checksum that does not match, a version newer than this game reads, or a value the store
// itself would call damaged (a float that is not finite) is refused with one line saying which,
// and nothing else is returned.
#include <string>
#include <string_view>
#include <variant>

#include "engine/Preferences.h"

namespace engine {

class SaveCode {
 public:
  // The layout written now. Older layouts are read and upgraded in Decode.
  static constexpr int kVersion = 1;
  // A store larger than this once unpacked is refused, so a crafted code cannot ask for
  // unbounded memory.
  static constexpr size_t kMaxUnpackedBytes = 1 << 20;

  struct Refusal {
    std::string reason;
  };
  using Decoded = std::variant<Preferences::Values, Refusal>;

  static std::string Encode(const Preferences::Values& values);
  static Decoded Decode(std::string_view text);
};

}  // namespace engine
