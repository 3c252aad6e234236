#!/usr/bin/env bash
# Builds the game if needed and opens it in a window. Extra arguments go to the game.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" build
exec "$here/build/torqueloop" --content "$here/content" "$@"
