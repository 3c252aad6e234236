#!/usr/bin/env bash
# Builds the game if needed (the game alone: the test command builds the tests and benchmarks)
# and opens it in a window. Extra arguments go to the game.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
TORQUE_TARGETS=torqueloop "$here/scripts/setup.sh" build
exec "$here/build/torqueloop" --content "$here/content" "$@"
