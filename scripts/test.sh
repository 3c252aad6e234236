#!/usr/bin/env bash
# Builds everything and runs every test; the render tests draw real frames under Xvfb, and the
# browser build is played by touch in Debian's chromium.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" build
"$here/scripts/check_format.sh"
cd "$here/build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --parallel "$(nproc)" --timeout 600
"$here/scripts/web.sh"
"$here/tests/web/run.sh"
