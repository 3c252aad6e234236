#!/usr/bin/env bash
# Builds one fuzz target with clang's libFuzzer, AddressSanitizer and UBSan, seeds it with its
# checked-in corpus, and runs it. New inputs go to a working corpus in the build folder; crash
# cases go to build-fuzz/crashes/TARGET/ and belong in tests/fuzz/crashes/TARGET/ once fixed,
# where the ordinary test run replays them.
# Usage: tests/fuzz/run_fuzz.sh TARGET [seconds=60] [jobs=1] [build dir=build-fuzz]
# TARGET: content_fuzz, key_resource_fuzz, remote_config_fuzz, saved_game_fuzz, script_fuzz or
# store_fuzz.
set -euo pipefail
target=${1:?"usage: $0 TARGET [seconds] [jobs] [build dir]"}
seconds=${2:-60}
jobs=${3:-1}
here=$(cd "$(dirname "$0")/../.." && pwd)
out=${4:-$here/build-fuzz}

if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-dev 2>/dev/null |
  grep -q "install ok installed"; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi

# clang 14 cannot assemble coroutines built with both coverage and its function-type check
# ("cannot represent a difference across sections"), so that one check is left out.
sanitizers="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=function"
sanitizers+=" -fno-sanitize-recover=all"
CC=clang CXX=clang++ cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTORQUELOOP_FUZZ=ON -DTORQUELOOP_BENCH=OFF \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link $sanitizers" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$out" --parallel "${TORQUE_BUILD_JOBS:-6}" --target "$target"

corpus="$out/corpus/$target"
crashes="$out/crashes/$target"
logs="$out/logs/$target"  # each job's log, fuzz-N.log
mkdir -p "$corpus" "$crashes" "$logs"
cp -n "$here/tests/fuzz/corpus/$target"/* "$corpus/"
cd "$logs"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
  "$out/tests/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
  -jobs="$jobs" -workers="$jobs" -artifact_prefix="$crashes/" "$corpus"
