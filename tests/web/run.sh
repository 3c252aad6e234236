#!/usr/bin/env bash
# Plays the browser build (build-web/site/, made by scripts/web.sh) in Debian's chromium through
# its DevTools protocol. Installs chromium, Node.js and the tests' npm packages when missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(chromium)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
bash "$here/../../scripts/install_packages.sh" "${packages[@]}"

[ -f "$here/../../build-web/site/index.html" ] || { echo "no build-web/site: run scripts/web.sh" >&2; exit 1; }
(cd "$here" && npm ci --ignore-scripts --no-audit --no-fund --silent)
# One at a time: each drives a whole browser with a software renderer.
node --test --test-concurrency=1 "$here"/*.test.mjs
