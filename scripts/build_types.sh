#!/usr/bin/env bash
# Builds the other two build types beside the test command's RelWithDebInfo, so that warnings
# that only an optimiser level shows (GCC 12's -O3) fail here rather than in a release.
# Usage: scripts/build_types.sh   (builds build-debug/ and build-release/)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
for type in Debug Release; do
  dir="$here/build-$(echo "$type" | tr '[:upper:]' '[:lower:]')"
  cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
  cmake --build "$dir" --parallel
done
