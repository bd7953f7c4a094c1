#!/bin/sh
# Installs, builds, and runs the whole test suite headless (no display, no
# sound card): once as shipped, once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the fuzz targets of the readers of outside
# bytes, built with clang, each over its seed corpus and for a few seconds more.
set -eu
cd "$(dirname "$0")"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/tsugemi-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

tools/setup.sh --for-tests
ctest --test-dir build --output-on-failure -j2 "$@"

echo "== the same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
BUILD_DIR=build-sanitize CMAKE_EXTRA="-DTSUGEMI_SANITIZE=ON" tools/setup.sh
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build-sanitize --output-on-failure -j2 "$@"

echo "== the readers of the player's and the game's files under libFuzzer"
BUILD_DIR=build-fuzz CMAKE_EXTRA="-DTSUGEMI_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++" tools/setup.sh
tests/fuzz/run.sh build-fuzz
