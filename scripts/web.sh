#!/usr/bin/env bash
# Builds the game for the browser into build-web/site/: the page, the game's code, its packed
# content, the web app manifest, the icons and the service worker that keeps it all offline.
# Installs what is missing (sudo for apt-get when not root); the libraries are built once per
# version (scripts/web_libs.sh). Serve the folder with `python3 -m http.server` inside it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/build-web
site=$out/site

packages=(emscripten dpkg-dev tcl cmake ninja-build librsvg2-bin
  nlohmann-json3-dev libglm-dev libstb-dev)
bash "$here/scripts/install_packages.sh" "${packages[@]}"

# emscripten's JavaScript optimiser needs Debian's acorn, which this Node.js does not look for.
export NODE_PATH=/usr/share/nodejs
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}

started=$SECONDS
bash "$here/scripts/web_libs.sh" "$out/libs"
libraries=$((SECONDS - started))

emcmake cmake -S "$here" -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTORQUE_WEB_LIBS="$out/libs" -DTORQUELOOP_TESTS=OFF -DTORQUELOOP_BENCH=OFF >/dev/null
cmake --build "$out/cmake" --target torqueloop

rm -rf "$site"
mkdir -p "$site"
cp "$out/cmake"/torqueloop.{js,wasm,data} "$here/web/index.html" "$here/web/manifest.webmanifest" \
  "$site/"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" -o "$site/icon-$size.png" "$here/content/art/icon.svg"
done
# The service worker caches every other file; its version changes whenever one of them does.
(
  cd "$site"
  files=$( (echo '"./"' && find . -type f -printf '"%P"\n' | sort) | paste -sd, -)
  version=torqueloop-$(find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-16)
  sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$files|" "$here/web/sw.js" >sw.js
)

total=$(du -sb "$site" | cut -f1)
zipped=$(tar -C "$site" -cf - . | gzip -9 | wc -c)
echo "build-web/site: $((total / 1024)) KiB, $((zipped / 1024)) KiB with gzip" \
  "(libraries $libraries s, all $((SECONDS - started)) s)"
