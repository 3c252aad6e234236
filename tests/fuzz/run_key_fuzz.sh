#!/usr/bin/env bash
# Builds the key-resource fuzzer with libFuzzer, AddressSanitizer and UBSan, seeds it with the
# game's own resource and a few broken ones, and runs it for the given seconds (default 60).
# Usage: tests/fuzz/run_key_fuzz.sh [seconds] [build dir]
set -euo pipefail
seconds=${1:-60}
here=$(cd "$(dirname "$0")/../.." && pwd)
out=${2:-$here/build-fuzz}
cxx=${CXX:-clang++-14}
mkdir -p "$out/corpus"

"$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$here/src" \
  "$here/tests/fuzz/key_resource_fuzz.cpp" \
  "$here/src/toolkit/core/Encryption.cpp" \
  "$here/src/toolkit/core/KeyResource.cpp" \
  "$here/src/toolkit/core/ToluGamesLoger.cpp" \
  "$here/src/toolkit/core/ToolkitResources.cpp" \
  "$here/src/engine/Debug.cpp" \
  -lcrypto -o "$out/key_resource_fuzz"

# Seeds: each stage byte in front of a resource, a plain key list and a few damaged texts.
seed() { printf "$1" >"$out/corpus/$2"; cat "$3" >>"$out/corpus/$2"; }
seed '\x00' resource "$here/content/toolkit/SdkKeys.txt"
seed '\x01' plain "$here/content/toolkit/SdkKeys.plain.json"
seed '\x03' json "$here/content/toolkit/SdkKeys.plain.json"
printf '\x00QUJD' >"$out/corpus/short"
printf '\x00QUJDRA=A' >"$out/corpus/badpad"
printf '\x01{"keys":[{"_keyName":"a","_key":"1"},{"_keyName":"a","_key":"2"}]}' >"$out/corpus/dup"

UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$out/key_resource_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$out/" \
  "$out/corpus"
