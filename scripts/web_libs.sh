#!/usr/bin/env bash
# Builds the C libraries the browser build links (SDL2, FreeType, SDL2_ttf, SQLite, libcrypto)
# from Debian's source packages with Debian's emscripten. Debian ships them only for the desktop.
# Each library is cached under its source version, so only a new version is ever rebuilt.
# Usage: scripts/web_libs.sh PREFIX_LINK    (PREFIX_LINK becomes a folder of links to the builds)
# The cache lives in $TORQUE_WEB_CACHE (else ~/.cache/torqueloop/web-libs).
set -euo pipefail
link_dir=$1
cache=${TORQUE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/torqueloop/web-libs}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
mkdir -p "$cache" "$link_dir"

# A private apt configuration with the source entries, so the machine's own lists are untouched.
apt_dir=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
# As root, apt would fetch as its own user, who may not write into the cache folder.
[ "$(id -u)" -ne 0 ] || apt_opts+=(-o "APT::Sandbox::User=root")
apt_ready=""
prepare_apt() {
  [ -n "$apt_ready" ] && return
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  cat >"$apt_dir/sources.list" <<'EOF'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
  apt-get "${apt_opts[@]}" update -qq
  apt_ready=1
}

# The versions of a source package that the source entries offer, newest first.
source_versions() {
  apt-cache "${apt_opts[@]}" showsrc "$1" | sed -n 's/^Version: //p' | sort -urV
}

# Unpacks source package $1 at version $2 into a fresh folder and prints that folder.
fetch_source() {
  local work=$cache/src/$1-$2
  rm -rf "$work" && mkdir -p "$work"
  if ! (cd "$work" && apt-get "${apt_opts[@]}" source -qq "$1=$2" >/dev/null 2>&1); then
    echo "apt-get source $1=$2 failed (the mirror may not have it yet); trying an older one" >&2
    return 1
  fi
  find "$work" -mindepth 1 -maxdepth 1 -type d | head -1
}

build_sdl2() { # $1 source, $2 prefix
  emcmake cmake -S "$1" -B "$1/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >/dev/null
  cmake --build "$1/build-web" --parallel "$jobs" >/dev/null
  cmake --install "$1/build-web" >/dev/null
}

build_freetype() {
  emcmake cmake -S "$1" -B "$1/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$2" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON >/dev/null
  cmake --build "$1/build-web" --parallel "$jobs" >/dev/null
  cmake --install "$1/build-web" >/dev/null
}

# SDL2_ttf is one source file; compiling it directly avoids its build's search for a shared SDL2.
build_sdl2_ttf() {
  local sdl2=$link_dir/libsdl2 freetype=$link_dir/freetype
  mkdir -p "$2/include" "$2/lib"
  emcc -O2 -c "$1/SDL_ttf.c" -o "$1/SDL_ttf.o" -I"$sdl2/include/SDL2" \
    -I"$freetype/include/freetype2"
  emar rcs "$2/lib/libSDL2_ttf.a" "$1/SDL_ttf.o"
  cp "$1/SDL_ttf.h" "$2/include/"
}

# SQLite's amalgamation is made from the full source tree. The browser build has no threads, and
# no write-ahead log: the page's storage then only ever holds a whole database file.
build_sqlite3() {
  (cd "$1" && mkdir -p build-web && cd build-web && ../configure >/dev/null &&
    make sqlite3.c >/dev/null)
  mkdir -p "$2/include" "$2/lib"
  emcc -O2 -c "$1/build-web/sqlite3.c" -o "$1/build-web/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_DEFAULT_MEMSTATUS=0
  emar rcs "$2/lib/libsqlite3.a" "$1/build-web/sqlite3.o"
  cp "$1/build-web/sqlite3.h" "$1/build-web/sqlite3ext.h" "$2/include/"
}

# Only libcrypto, in portable C (no assembler, threads, sockets or loadable modules).
build_openssl() {
  (cd "$1" && CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads \
    no-shared no-dso no-engine no-sock no-afalgeng no-ui-console no-tests no-module \
    no-secure-memory --prefix="$2" --libdir=lib >/dev/null &&
    make -j"$jobs" build_generated >/dev/null && make -j"$jobs" libcrypto.a >/dev/null)
  mkdir -p "$2/lib" "$2/include"
  cp "$1/libcrypto.a" "$2/lib/"
  cp -r "$1/include/openssl" "$2/include/"
}

# A build is named by the source version, the compiler and its recipe, so a changed recipe or
# compiler rebuilds it and an unchanged one never does.
emcc_version=$(emcc -dumpversion)
declare -A recipe_of=([libsdl2]=build_sdl2 [freetype]=build_freetype [libsdl2-ttf]=build_sdl2_ttf
  [sqlite3]=build_sqlite3 [openssl]=build_openssl)
cached_name() { # $1 source package, $2 version
  local recipe
  recipe=$(declare -f "${recipe_of[$1]}" | sha1sum | cut -c1-8)
  echo "$1-$2-emcc$emcc_version-$recipe"
}

# Links the newest version of a library into $link_dir, building it unless it is in the cache.
# A mirror may list a version it cannot serve yet; then the next older one is taken.
library() { # $1 source package
  prepare_apt
  local version name src started
  for version in $(source_versions "$1"); do
    name=$(cached_name "$1" "$version")
    if [ ! -f "$cache/$name/.done" ]; then
      src=$(fetch_source "$1" "$version") || continue
      echo "Building $name for the browser"
      started=$SECONDS
      rm -rf "${cache:?}/$name"
      "${recipe_of[$1]}" "$src" "$cache/$name"
      rm -rf "$(dirname "$src")"
      touch "$cache/$name/.done"
      echo "Built $name in $((SECONDS - started)) s"
    fi
    ln -sfn "$cache/$name" "$link_dir/$1"
    return
  done
  echo "no version of the source package $1 could be fetched" >&2
  exit 1
}

for package in libsdl2 freetype libsdl2-ttf sqlite3 openssl; do library "$package"; done
