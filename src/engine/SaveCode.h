#pragma once
// A whole preferences store as a short text a player can carry to another device: pasted into a
// chat or an e-mail, or kept in a file.
//
// Keys are cut into words, each key written as the indices of its words; the words a game knows
// it uses (given to the constructor, and fixed for a version of the code) cost nothing, any other
// is stored once in the code. Values are packed with varints, and the whole is compressed by a
// small LZ77 of our own. A frame of magic, code version, both lengths and a CRC-32 of everything
// before it holds the result, written in Crockford's base32 (digits and capitals, no I, L, O or U)
// in groups of five joined by dashes. Reading ignores case, spaces, line breaks and dashes, and
// takes O, I and L for 0, 1 and 1, since those are what chat programs and hand copying change.
//
// Reading is strict: a character outside the alphabet, a code cut short or with extra text, a
// checksum that does not match, a version newer than this game reads, or a value the store
// itself would call damaged (a float that is not finite) is refused with one line saying which,
// and nothing else is returned.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

  // `knownWords`: words of the game's keys that need not be stored in each code. Codes are read
  // only with the same list they were written with: a list, once codes exist, never changes.
  explicit SaveCode(std::vector<std::string> knownWords);

  std::string Encode(const Preferences::Values& values) const;
  Decoded Decode(std::string_view text) const;

 private:
  std::vector<std::string> knownWords_;
};

}  // namespace engine
