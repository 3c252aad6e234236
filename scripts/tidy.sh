#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy (likely bugs, needless copies, the static
# analyzer) over every source under src/, from the compile commands of a configured build.
# Usage: scripts/tidy.sh BUILD_DIR    Fails on any finding.
set -euo pipefail
build_dir=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install_packages.sh" clang-tidy
run-clang-tidy -p "$here/$build_dir" -j "$(nproc)" -quiet "$here/src/.*\.cpp$"
