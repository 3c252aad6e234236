/*
 * Turns preference values into a text code and back, and checks that a damaged, shortened, foreign
 * or newer code is refused with a reason. Most tests encode Sample() with kCode, alter the text,
 * decode it and look at what Reason() draws from the result. Two tests need a code that is wrong
 * inside yet has matching checks. They take the raw bytes from Bytes(), patch them and let
 * Forged() recompute the checks and write the text again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/SaveCode.h"

namespace engine {
namespace {

using Values = Preferences::Values;

// Both words occur inside keys of the sample, so encoding it mixes words the codec already knows
// with words it has to store.
const SaveCode kCode({"Bought", "Rookie"});

// 400.f and -7.f are whole numbers held as floats: if the code lost a value's type, they would
// come back as ints and the comparison would fail.
const Values& Sample() {
  static const Values values = {
      {"money", 12345.678f},
      {"CurrentLeague", 1},
      {"HoodBoughtRookie", 1},
      {"HoodBoughtSilver", 0},
      {"PowerCostRookie", 400.f},
      {"Negative", -7.f},
      {"Smallest", std::numeric_limits<int>::min()},
      {"Largest", std::numeric_limits<int>::max()},
      {"Name", std::string("Zoë's car")},
      {"Empty", std::string()},
  };
  return values;
}

// An empty result means the code was accepted, which is why tests of refusals check that the
// reason is not empty.
std::string Reason(const SaveCode::Decoded& decoded) {
  const auto* refusal = std::get_if<SaveCode::Refusal>(&decoded);
  return refusal ? refusal->reason : "";
}

// A code's bytes, for tests that forge codes the game never writes.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Each character adds five bits, highest first, and a byte leaves as soon as eight are waiting.
// "ZZ" gives ten set bits: one byte 0xFF, with two bits left over. Characters must be upper case
// and from kAlphabet, because a failed find() would set every bit of the buffer.
std::vector<std::uint8_t> Bytes(const std::string& code) {
  std::vector<std::uint8_t> bytes;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const char c : code) {
    if (c == '-') continue;
    buffer = (buffer << 5) | static_cast<std::uint32_t>(kAlphabet.find(c));
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      // The buffer is never cleared. Bits already written stay above the waiting ones, and the
      // cast to eight bits drops them.
      bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
    }
  }
  // Fewer than eight bits may remain here; they are the padding of the last character, not data.
  return bytes;
}

// Covers the first `size` bytes, so one function serves both the check in the middle of a code and
// the one at its end.
std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes, size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied just for a set bit.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Writes `bytes` back as a code whose checks match them again: the lengths' check (after the
// magic, the version and the two lengths) and the checksum of the whole.
std::string Forged(std::vector<std::uint8_t> bytes) {
  // Bytes 0 and 1 are the magic and byte 2 the version. A set top bit means the length goes on:
  // with lengths 85 01 and 20, `at` moves from 3 to 5 and then to 6, the place of their check.
  size_t at = 3;
  for (int varint = 0; varint < 2; ++varint) {
    while (bytes[at] & 0x80) ++at;
    ++at;
  }
  // This has to come before the final checksum, which covers this byte too.
  bytes[at] = Crc32(bytes, at) & 0xFF;
  bytes.resize(bytes.size() - 4);
  const std::uint32_t crc = Crc32(bytes, bytes.size());
  // The checksum is stored lowest byte first.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back((crc >> shift) & 0xFF);
  std::string text;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const std::uint8_t byte : bytes) {
    buffer = (buffer << 8) | byte;
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      text += kAlphabet[(buffer >> bits) & 31];
    }
  }
  // The last bits are moved up and filled with zeros on the right, matching the padding Bytes()
  // drops.
  if (bits > 0) text += kAlphabet[(buffer << (5 - bits)) & 31];
  return text;
}

TEST(SaveCode, EveryValueComesBackWithItsType) {
  // The empty set checks that a code without entries is valid too.
  for (const Values& values : {Sample(), Values{}}) {
    const auto decoded = kCode.Decode(kCode.Encode(values));
    ASSERT_TRUE(std::holds_alternative<Values>(decoded)) << Reason(decoded);
    EXPECT_EQ(std::get<Values>(decoded), values);
  }
}

TEST(SaveCode, IsWrittenInGroupsOfFiveFromAnAlphabetThatSurvivesCopying) {
  const std::string code = kCode.Encode(Sample());
  for (size_t i = 0; i < code.size(); ++i) {
    // Hyphens belong at indexes 5, 11, 17 and so on, after each five characters.
    if (i % 6 == 5) {
      EXPECT_EQ(code[i], '-') << i;
    } else {
      EXPECT_NE(kAlphabet.find(code[i]), std::string_view::npos) << code[i];
    }
  }
  // Repeated key words are stored once: the code is far shorter than its keys.
  Values many;
  for (const char* league : {"Rookie", "Silver", "Gold"}) {
    for (const char* part : {"Hood", "Bumpers", "BaseColor", "Tires", "Window", "Spoiler"}) {
      many[std::string(part) + "Bought" + league] = 1;
      many[std::string(part) + "Open" + league] = 1;
    }
  }
  size_t keyCharacters = 0;
  for (const auto& [key, value] : many) keyCharacters += key.size();
  EXPECT_LT(SaveCode({}).Encode(many).size(), keyCharacters / 2);
  // Words the game knows are not stored at all.
  EXPECT_LT(kCode.Encode(many).size() + 10, SaveCode({}).Encode(many).size());
}

TEST(SaveCode, ReadsWhatChatProgramsAndHandCopyingDoToIt) {
  std::string code = kCode.Encode(Sample());
  std::string changed;
  for (size_t i = 0; i < code.size(); ++i) {
    char c = code[i];
    if (c == '0') c = 'o';
    if (c == '1') c = 'l';
    changed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (i % 30 == 29) changed += "\r\n";
    // The breaks ignore the groups: the space after index 12 falls behind the first character of
    // the third group.
    if (i % 13 == 12) changed += ' ';
  }
  const auto decoded = kCode.Decode(changed);
  ASSERT_TRUE(std::holds_alternative<Values>(decoded)) << Reason(decoded);
  EXPECT_EQ(std::get<Values>(decoded), Sample());
}

TEST(SaveCode, ACodeWithAnyOneCharacterChangedIsRefused) {
  const std::string code = kCode.Encode(Sample());
  for (size_t i = 0; i < code.size(); ++i) {
    if (code[i] == '-') continue;
    std::string changed = code;
    // Z has no successor in the alphabet, so it steps back to Y.
    changed[i] = code[i] == 'Z' ? 'Y' : kAlphabet[kAlphabet.find(code[i]) + 1];
    const std::string reason = Reason(kCode.Decode(changed));
    EXPECT_FALSE(reason.empty()) << "character " << i;
    // Past the magic, the lengths have a check of their own and the rest the whole code's.
    if (i > 3 && i + 2 < code.size()) {
      EXPECT_NE(reason.find("checksum does not match"), std::string::npos) << i << ": " << reason;
    }
  }
}

TEST(SaveCode, ACodeCutShortOrRunningOnIsRefusedSayingSo) {
  const std::string code = kCode.Encode(Sample());
  for (size_t length = 1; length < code.size(); ++length) {
    const std::string reason = Reason(kCode.Decode(code.substr(0, length)));
    EXPECT_FALSE(reason.empty()) << length;
    // Seven characters hold six symbols, or 30 bits: just enough for the magic and the version.
    // Shorter pieces may be refused for another reason.
    if (length > 6) {
      EXPECT_EQ(reason.rfind("cut short", 0), 0u) << length << ": " << reason;
    }
  }
  EXPECT_EQ(Reason(kCode.Decode(code.substr(0, code.size() - 12))).rfind("cut short: ", 0), 0u);
  EXPECT_NE(Reason(kCode.Decode(code + "-ABCDE")).find("too many at its end"), std::string::npos);
}

TEST(SaveCode, TextThatIsNoCodeIsRefusedNamingWhy) {
  struct Case {
    std::string text;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"", "there is no save code to read"},
      {" - \n", "there is no save code to read"},
      {"ABCDE-FGHUJ", "\"U\" (character 10) is not used in save codes"},
      {"https://example.com", "\":\" (character 6)"},
      {"ZZZZZ-ZZZZZ-ZZZZZ", "not a save code: it does not begin as one"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(Reason(kCode.Decode(c.text)).find(c.reason), std::string::npos)
        << c.text << ": " << Reason(kCode.Decode(c.text));
  }
}

TEST(SaveCode, ACodeFromANewerGameIsRefusedNamingItsVersion) {
  auto bytes = Bytes(kCode.Encode(Sample()));
  // Without Forged() this change would fail the checksum before it could show the version message.
  // The expected text spells out 2 and 1, so it must change along with kVersion.
  bytes[2] = SaveCode::kVersion + 1;
  EXPECT_EQ(Reason(kCode.Decode(Forged(bytes))),
            "made by a newer version of the game (save code version 2; this one reads up to "
            "version 1): update the game to load it");
}

TEST(SaveCode, AValueTheStoreWouldCallDamagedIsRefused) {
  // 1.5f is stored as its four bytes, 00 00 C0 3F; the same exponent with the top bit set is
  // a NaN.
  auto bytes = Bytes(kCode.Encode({{"money", 1.5f}}));
  const std::vector<std::uint8_t> onePointFive = {0x00, 0x00, 0xC0, 0x3F};
  const auto at = std::search(bytes.begin(), bytes.end(), onePointFive.begin(), onePointFive.end());
  ASSERT_NE(at, bytes.end());
  // The bytes become 00 00 C0 7F, or 0x7FC00000: the exponent is all ones and the fraction is not
  // zero.
  at[3] = 0x7F;
  EXPECT_EQ(Reason(kCode.Decode(Forged(bytes))),
            "damaged: the value of \"money\" is not a finite number");
}

}  // namespace
}  // namespace engine
