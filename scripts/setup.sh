#!/usr/bin/env bash
# Installs the Debian packages the game needs (only those missing), then configures and builds.
# Usage: scripts/setup.sh BUILD_DIR [CMAKE_ARGUMENTS...]
# TORQUE_TARGETS (space-separated) builds only those targets and what they need; by default every
# target (the game, its tests, benchmarks and tools) is built.
set -euo pipefail
build_dir=${1:-build}
shift || true
here=$(cd "$(dirname "$0")/.." && pwd)

packages=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libgles-dev libegl-dev
  libsqlite3-dev libssl-dev nlohmann-json3-dev libglm-dev libstb-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev librsvg2-bin clang-format
  xvfb xauth libgl1-mesa-dri libegl-mesa0 dpkg-dev file desktop-file-utils)

bash "$here/scripts/install_packages.sh" "${packages[@]}"

cmake -S "$here" -B "$here/$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
targets=()
for target in ${TORQUE_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$here/$build_dir" --parallel "${targets[@]}"
