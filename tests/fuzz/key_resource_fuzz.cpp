// Feeds malformed key resources to the reader. The first byte picks the stage the rest of the
// input attacks, so that every stage is reached and not only the Base64 check:
//   0: the input is the resource text (bad Base64, truncated blocks, random ciphertext);
//   1: the input is encrypted first, so it arrives as plaintext (wrong JSON, repeated names);
//   2: the input is ciphertext bytes, Base64-encoded first (bad padding, partial blocks);
//   3: the input is given to the JSON step directly.
// The AES key and IV here are the fuzzer's own; they open nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/core/Encryption.h"
#include "toolkit/core/KeyResource.h"

namespace {

constexpr std::string_view kFuzzKey = "fuzz-only-aes-key-0123456789abcd";
constexpr std::string_view kFuzzIv = "fuzz-only-iv-012";

void Check(const tl::KeyResource::Result& result) {
  // A failed read must hand out nothing.
  if (!result.ok() && !result.keys.keys.empty()) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 4) {
    case 0:
      Check(tl::KeyResource::Read(input, kFuzzKey, kFuzzIv));
      break;
    case 1: {
      const std::string text = tl::Encryption::Encrypt(input, kFuzzKey, kFuzzIv);
      const tl::KeyResource::Result result = tl::KeyResource::Read(text, kFuzzKey, kFuzzIv);
      Check(result);
      if (result.ok() &&
          tl::KeyResource::ParseKeys(input).keys.keys.size() != result.keys.keys.size()) {
        __builtin_trap();  // the round trip through the cipher must not change the reading
      }
      break;
    }
    case 2:
      Check(tl::KeyResource::Read(tl::Encryption::ToBase64(input), kFuzzKey, kFuzzIv));
      break;
    default:
      Check(tl::KeyResource::ParseKeys(input));
      break;
  }
  return 0;
}
