#!/usr/bin/env bash
# Builds everything and runs every test, the include order among them; the render tests draw
# real frames under Xvfb. Builds Release as well, and the browser build, which is played by
# touch in Debian's chromium. Then builds the game and its tests again under AddressSanitizer,
# UBSan (with float-cast-overflow, which GCC's "undefined" leaves out) and LeakSanitizer in
# build-asan/ and runs the whole suite there too; the only leak suppressed is named in
# tests/sanitizers/lsan.supp.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# With no session bus, SDL's D-Bus client forks a bus launcher; under the sanitizers that fork of
# a threaded test process can hang for good. An address that cannot connect skips it: nothing
# the tests check needs a bus.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/torqueloop-tests-bus
run_tests() {
  (cd "$1" && xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
}

"$here/scripts/setup.sh" build
"$here/scripts/check_format.sh"
run_tests "$here/build"
# Release builds too: its optimiser finds warnings the default build does not.
"$here/scripts/setup.sh" build-release -DCMAKE_BUILD_TYPE=Release -DTORQUELOOP_TESTS=OFF
"$here/scripts/web.sh"
"$here/tests/web/run.sh"

sanitizers="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
sanitizers+=" -fno-omit-frame-pointer"
# GCC's instrumented code trips its own may-be-uninitialised analysis inside the standard
# library (std::regex, std::function); the plain build above keeps that warning.
sanitizers+=" -Wno-maybe-uninitialized"
# The window tests keep Mesa's GL driver loaded to the end (see tests/CMakeLists.txt); the
# sanitizer's runtime must still come first.
gl_driver=$(ls /usr/lib/*/dri/swrast_dri.so | head -n 1)
"$here/scripts/setup.sh" build-asan -DTORQUELOOP_BENCH=OFF \
  -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
  -DTORQUELOOP_WINDOW_TEST_PRELOAD="$(g++ -print-file-name=libasan.so):$gl_driver"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_tests "$here/build-asan"
