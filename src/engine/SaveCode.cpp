#include "engine/SaveCode.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/Check.h"

namespace engine {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 2> kMagic = {'T', 'L'};
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr size_t kGroupLength = 5;
constexpr size_t kChecksumBytes = 4;
constexpr const char* kAltered =
    "altered or damaged: its checksum does not match, so at least one character differs from "
    "the code the game wrote";
// A repeat shorter than this costs more as a reference than as plain bytes.
constexpr size_t kMinMatch = 3;

// How each stored value is packed, in the low two bits of its entry's first varint.
enum class Packed : std::uint8_t { kInt = 0, kFloat = 1, kWholeFloat = 2, kString = 3 };

// A fault inside the packed bytes; Decode turns it into a refusal.
struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::uint32_t Crc32(const std::uint8_t* data, size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutVarint(Bytes& out, std::uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(value));
}

std::uint64_t ZigZag(std::int64_t value) {
  return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

std::int64_t UnZigZag(std::uint64_t value) {
  return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// Reads bytes front to back, throwing Damaged (or reporting a short read) at the end.
class Reader {
 public:
  Reader(const std::uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return position_ == size_; }
  size_t position() const { return position_; }
  std::optional<std::uint64_t> TryVarint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (AtEnd()) return {};
      const std::uint8_t byte = data_[position_++];
      value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if (!(byte & 0x80)) return value;
    }
    throw Damaged("a number in it is longer than any the game writes");
  }
  std::uint64_t Varint() {
    const auto value = TryVarint();
    if (!value) throw Damaged("it ends inside a number");
    return *value;
  }
  const std::uint8_t* Take(std::uint64_t count) {
    if (count > size_ - position_) throw Damaged("a value runs past its end");
    const std::uint8_t* start = data_ + position_;
    position_ += static_cast<size_t>(count);
    return start;
  }

 private:
  const std::uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};

// --- entries ------------------------------------------------------------------------------
// Keys are cut into words (a capital and the small letters after it, a run of digits, any other
// byte alone). The known words come first in the word list, then each other word, stored once;
// every key is written as the words it shares with the key before it (in key order) and the
// indices of the rest: "PowerCostRookie" after "PowerCostGold" is one shared-word count and one
// index. The layout: the count of other words and each of them (length, bytes); the key count and
// each key (shared words, then the other words' count
// and the value's type in one varint, the words' indices, the value).

using Words = std::vector<std::string>;

Words Split(std::string_view key) {
  Words words;
  auto kind = [](unsigned char c) {
    if (c >= 'a' && c <= 'z') return 0;
    if (c >= 'A' && c <= 'Z') return 1;
    if (c >= '0' && c <= '9') return 2;
    return 3;
  };
  for (size_t i = 0; i < key.size();) {
    const int first = kind(static_cast<unsigned char>(key[i]));
    size_t end = i + 1;
    if (first != 3) {
      const int rest = first == 2 ? 2 : 0;
      while (end < key.size() && kind(static_cast<unsigned char>(key[end])) == rest) ++end;
    }
    words.emplace_back(key.substr(i, end - i));
    i = end;
  }
  return words;
}

Packed TypeOf(const Preferences::Value& value) {
  if (std::holds_alternative<int>(value)) return Packed::kInt;
  if (const float* f = std::get_if<float>(&value)) {
    // Prices and levels are often whole: a varint is shorter than the float's four bytes.
    const bool whole = std::trunc(*f) == *f && std::fabs(*f) < 2147483648.f;
    return whole ? Packed::kWholeFloat : Packed::kFloat;
  }
  return Packed::kString;
}

void PutValue(Bytes& out, Packed type, const Preferences::Value& value) {
  switch (type) {
    case Packed::kInt:
      PutVarint(out, ZigZag(std::get<int>(value)));
      break;
    case Packed::kWholeFloat:
      PutVarint(out, ZigZag(static_cast<std::int64_t>(std::get<float>(value))));
      break;
    case Packed::kFloat: {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &std::get<float>(value), sizeof bits);
      for (int shift = 0; shift < 32; shift += 8) out.push_back((bits >> shift) & 0xFF);
      break;
    }
    case Packed::kString: {
      const std::string& text = std::get<std::string>(value);
      PutVarint(out, text.size());
      out.insert(out.end(), text.begin(), text.end());
      break;
    }
  }
}

Bytes Pack(const Preferences::Values& values, const Words& knownWords) {
  std::vector<Words> keys;
  std::map<std::string, size_t, std::less<>> index;
  for (const std::string& word : knownWords) index.emplace(word, index.size());
  Words others;
  for (const auto& entry : values) {
    keys.push_back(Split(entry.first));
    for (const std::string& word : keys.back()) {
      if (index.emplace(word, index.size()).second) others.push_back(word);
    }
  }
  Bytes out;
  PutVarint(out, others.size());
  for (const std::string& word : others) {
    PutVarint(out, word.size());
    out.insert(out.end(), word.begin(), word.end());
  }
  PutVarint(out, values.size());
  const Words* previous = nullptr;
  size_t k = 0;
  for (const auto& [key, value] : values) {
    const Words& words = keys[k++];
    size_t shared = 0;
    while (previous && shared < words.size() && shared < previous->size() &&
           words[shared] == (*previous)[shared]) {
      ++shared;
    }
    const Packed type = TypeOf(value);
    PutVarint(out, shared);
    PutVarint(out, (static_cast<std::uint64_t>(words.size() - shared) << 2) |
                       static_cast<std::uint8_t>(type));
    for (size_t w = shared; w < words.size(); ++w) PutVarint(out, index.find(words[w])->second);
    PutValue(out, type, value);
    previous = &words;
  }
  return out;
}

Preferences::Values Unpack(const Bytes& bytes, const Words& knownWords) {
  Reader in(bytes.data(), bytes.size());
  // Each count is checked against the bytes left, so a crafted code cannot ask for more words,
  // keys or key text than it could hold.
  auto count = [&](const char* what) {
    const std::uint64_t n = in.Varint();
    if (n > bytes.size()) throw Damaged(std::string("it claims more ") + what + " than it holds");
    return static_cast<size_t>(n);
  };
  Words table = knownWords;
  for (size_t others = count("words"); others > 0; --others) {
    const size_t size = count("letters");
    if (size == 0) throw Damaged("a key word in it is empty");
    const auto* text = in.Take(size);
    table.emplace_back(reinterpret_cast<const char*>(text), size);
  }
  Preferences::Values values;
  const size_t keyCount = count("keys");
  std::vector<size_t> previous;  // the previous key's word indices
  size_t keyBytes = 0;
  for (size_t k = 0; k < keyCount; ++k) {
    const size_t shared = count("words");
    if (shared > previous.size()) throw Damaged("a key shares more words than the one before it");
    const std::uint64_t head = in.Varint();
    if ((head >> 2) > bytes.size()) throw Damaged("a key claims more words than it holds");
    std::vector<size_t> words(previous.begin(), previous.begin() + shared);
    for (std::uint64_t w = 0; w < (head >> 2); ++w) {
      const std::uint64_t word = in.Varint();
      if (word >= table.size()) throw Damaged("a key names a word it does not hold");
      words.push_back(static_cast<size_t>(word));
    }
    std::string key;
    for (const size_t word : words) key += table[word];
    keyBytes += key.size();
    if (keyBytes > SaveCode::kMaxUnpackedBytes) throw Damaged("its keys are longer than any store");
    if (!values.empty() && values.rbegin()->first >= key) {
      throw Damaged("its keys are out of order or repeated at \"" + key + "\"");
    }
    const std::string where = "the value of \"" + key + "\"";
    switch (static_cast<Packed>(head & 3)) {
      case Packed::kInt: {
        const std::int64_t value = UnZigZag(in.Varint());
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
          throw Damaged(where + " is outside the range of a whole number");
        }
        values.emplace(std::move(key), static_cast<int>(value));
        break;
      }
      case Packed::kWholeFloat: {
        const std::int64_t value = UnZigZag(in.Varint());
        if (value <= -2147483648LL || value >= 2147483648LL) {
          throw Damaged(where + " is outside the range the game writes");
        }
        values.emplace(std::move(key), static_cast<float>(value));
        break;
      }
      case Packed::kFloat: {
        const auto* raw = in.Take(4);
        const std::uint32_t bits =
            raw[0] | (raw[1] << 8) | (raw[2] << 16) | (static_cast<std::uint32_t>(raw[3]) << 24);
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // The store refuses such a value too: it is not progress.
        if (!std::isfinite(value)) throw Damaged(where + " is not a finite number");
        values.emplace(std::move(key), value);
        break;
      }
      case Packed::kString: {
        const size_t size = count("letters");
        const auto* text = in.Take(size);
        values.emplace(std::move(key), std::string(reinterpret_cast<const char*>(text), size));
        break;
      }
    }
    previous = std::move(words);
  }
  if (!in.AtEnd()) throw Damaged("it has bytes after its last key");
  return values;
}

// --- compression --------------------------------------------------------------------------
// A token is a varint h: even, h / 2 + 1 literal bytes follow; odd, the (h / 2 + kMinMatch)
// bytes that start `distance` bytes back are repeated, the distance following as a varint.

Bytes Compress(const Bytes& in) {
  Bytes out;
  size_t literalStart = 0;
  auto flushLiterals = [&](size_t end) {
    if (end == literalStart) return;
    PutVarint(out, static_cast<std::uint64_t>(end - literalStart - 1) << 1);
    out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(literalStart),
               in.begin() + static_cast<std::ptrdiff_t>(end));
  };
  size_t i = 0;
  while (i < in.size()) {
    size_t bestLength = 0;
    size_t bestDistance = 0;
    // Whole-history search: a store is a few kilobytes, and codes are made on a button press.
    for (size_t from = 0; from < i; ++from) {
      size_t length = 0;
      while (i + length < in.size() && in[from + length] == in[i + length]) ++length;
      if (length >= bestLength) {
        bestLength = length;
        bestDistance = i - from;
      }
    }
    if (bestLength < kMinMatch) {
      ++i;
      continue;
    }
    flushLiterals(i);
    PutVarint(out, (static_cast<std::uint64_t>(bestLength - kMinMatch) << 1) | 1);
    PutVarint(out, bestDistance - 1);
    i += bestLength;
    literalStart = i;
  }
  flushLiterals(in.size());
  return out;
}

Bytes Decompress(const std::uint8_t* data, size_t size, size_t unpackedSize) {
  Bytes out;
  out.reserve(unpackedSize);
  Reader in(data, size);
  while (!in.AtEnd()) {
    const std::uint64_t head = in.Varint();
    const std::uint64_t count = (head >> 1) + ((head & 1) ? kMinMatch : 1);
    if (count > unpackedSize - out.size()) throw Damaged("it unpacks to more than it says");
    if (head & 1) {
      const std::uint64_t distance = in.Varint() + 1;
      if (distance > out.size()) throw Damaged("it repeats bytes from before its start");
      // Byte by byte: a repeat may overlap the bytes it is copying.
      const size_t from = out.size() - static_cast<size_t>(distance);
      for (size_t k = 0; k < count; ++k) out.push_back(out[from + k]);
    } else {
      const auto* literal = in.Take(count);
      out.insert(out.end(), literal, literal + count);
    }
  }
  if (out.size() != unpackedSize) throw Damaged("it unpacks to less than it says");
  return out;
}

// --- text -----------------------------------------------------------------------------------

std::string ToText(const Bytes& bytes) {
  std::string text;
  std::uint32_t buffer = 0;
  int bits = 0;
  size_t written = 0;
  auto put = [&](std::uint32_t index) {
    if (written > 0 && written % kGroupLength == 0) text += '-';
    text += kAlphabet[index & 31];
    ++written;
  };
  for (const std::uint8_t byte : bytes) {
    buffer = (buffer << 8) | byte;
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      put(buffer >> bits);
    }
  }
  if (bits > 0) put(buffer << (5 - bits));
  return text;
}

std::optional<std::uint32_t> SymbolOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  const size_t index = kAlphabet.find(c);
  if (index == std::string_view::npos) return {};
  return static_cast<std::uint32_t>(index);
}

}  // namespace

SaveCode::SaveCode(std::vector<std::string> knownWords) : knownWords_(std::move(knownWords)) {
  std::set<std::string_view> seen;
  for (const std::string& word : knownWords_) {
    TORQUE_CHECK(Split(word).size() == 1, "a known word is one word of a key");
    TORQUE_CHECK(seen.insert(word).second, "a known word is listed once");
  }
}

std::string SaveCode::Encode(const Preferences::Values& values) const {
  const Bytes packed = Pack(values, knownWords_);
  TORQUE_CHECK(packed.size() <= kMaxUnpackedBytes, "a store the game wrote fits in a save code");
  const Bytes compressed = Compress(packed);
  Bytes frame(kMagic.begin(), kMagic.end());
  frame.push_back(kVersion);
  PutVarint(frame, packed.size());
  PutVarint(frame, compressed.size());
  // The lengths have a check of their own, so that a changed character among them is told from
  // a code cut short.
  frame.push_back(Crc32(frame.data(), frame.size()) & 0xFF);
  frame.insert(frame.end(), compressed.begin(), compressed.end());
  const std::uint32_t crc = Crc32(frame.data(), frame.size());
  for (int shift = 0; shift < 32; shift += 8) frame.push_back((crc >> shift) & 0xFF);
  return ToText(frame);
}

SaveCode::Decoded SaveCode::Decode(std::string_view text) const {
  // Characters: spaces, line breaks and the group dashes are what mail and chat add or keep.
  std::vector<std::uint32_t> symbols;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '-' || c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    const auto symbol = SymbolOf(c);
    if (!symbol) {
      const bool printable = c >= 0x21 && c <= 0x7E;
      return Refusal{"not a save code: " +
                     (printable ? "\"" + std::string(1, c) + "\"" : std::string("a sign")) +
                     " (character " + std::to_string(i + 1) + ") is not used in save codes"};
    }
    symbols.push_back(*symbol);
  }
  if (symbols.empty()) return Refusal{"there is no save code to read: the text is empty"};

  Bytes bytes;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const std::uint32_t symbol : symbols) {
    buffer = (buffer << 5) | symbol;
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
    }
  }
  const bool cleanEnd = bits < 5 && (buffer & ((1u << bits) - 1)) == 0;

  Reader header(bytes.data(), bytes.size());
  const size_t magicBytes = std::min(bytes.size(), kMagic.size());
  if (!std::equal(kMagic.begin(), kMagic.begin() + static_cast<std::ptrdiff_t>(magicBytes),
                  bytes.begin())) {
    return Refusal{"not a save code: it does not begin as one"};
  }
  std::optional<std::uint64_t> version, unpackedSize, compressedSize;
  try {
    header.Take(std::min(bytes.size(), kMagic.size() + 1));
    unpackedSize = header.TryVarint();
    if (unpackedSize) compressedSize = header.TryVarint();
  } catch (const Damaged& e) {
    return Refusal{std::string("damaged: ") + e.what()};
  }
  if (bytes.size() > kMagic.size()) version = bytes[kMagic.size()];
  if (!version || !compressedSize || header.AtEnd()) {
    return Refusal{"cut short: only its first characters are there"};
  }
  if (bytes[header.position()] != (Crc32(bytes.data(), header.position()) & 0xFF)) {
    return Refusal{kAltered};
  }
  header.Take(1);
  const std::uint64_t available = bytes.size() - header.position();
  if (*compressedSize > kMaxUnpackedBytes || *unpackedSize > kMaxUnpackedBytes) {
    return Refusal{"damaged: it says it holds more than any save the game writes"};
  }
  const size_t frameBytes = header.position() + *compressedSize + kChecksumBytes;
  const size_t expectedSymbols = (frameBytes * 8 + 4) / 5;
  if (*compressedSize + kChecksumBytes > available) {
    return Refusal{"cut short: " + std::to_string(expectedSymbols - symbols.size()) + " of its " +
                   std::to_string(expectedSymbols) + " letters and digits are missing"};
  }
  if (symbols.size() > expectedSymbols) {
    return Refusal{"damaged: it has " + std::to_string(symbols.size() - expectedSymbols) +
                   " letters or digits too many at its end"};
  }
  if (!cleanEnd) return Refusal{"damaged: its last character is not one a save code ends with"};
  const size_t checked = frameBytes - kChecksumBytes;
  const std::uint32_t stored = bytes[checked] | (bytes[checked + 1] << 8) |
                               (bytes[checked + 2] << 16) |
                               (static_cast<std::uint32_t>(bytes[checked + 3]) << 24);
  if (stored != Crc32(bytes.data(), checked)) return Refusal{kAltered};
  if (*version > kVersion) {
    return Refusal{"made by a newer version of the game (save code version " +
                   std::to_string(*version) + "; this one reads up to version " +
                   std::to_string(kVersion) + "): update the game to load it"};
  }
  if (*version == 0) return Refusal{"damaged: it names save code version 0, which never existed"};
  try {
    // Version 1 is the first layout: there is nothing older to upgrade yet. A later layout
    // reads older codes here and turns their keys into its own.
    return Unpack(Decompress(bytes.data() + header.position(), static_cast<size_t>(*compressedSize),
                             static_cast<size_t>(*unpackedSize)),
                  knownWords_);
  } catch (const Damaged& e) {
    return Refusal{std::string("damaged: ") + e.what()};
  }
}

}  // namespace engine
