#!/usr/bin/env bash
# Plays the browser build (build-web/site/, made by scripts/web.sh) in Debian's chromium through
# its DevTools protocol. Installs chromium, Node.js and the tests' npm packages when missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(chromium)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ -f "$here/../../build-web/site/index.html" ] || { echo "no build-web/site: run scripts/web.sh" >&2; exit 1; }
(cd "$here" && npm ci --ignore-scripts --no-audit --no-fund --silent)
# One at a time: each drives a whole browser with a software renderer.
node --test --test-concurrency=1 "$here"/*.test.mjs
