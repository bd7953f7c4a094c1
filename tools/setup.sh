#!/bin/sh
# Installs what the game needs from Debian 12 and builds it (game, assets, tests).
# Quiet and quick when everything is already there.
#   --for-tests   also what the tests need: the Debian package checkers, a real X server (test.sh)
set -eu
cd "$(dirname "$0")/.."

# qt6-l10n-tools and qt6-tools-dev: lrelease and its CMake functions, for the English text.
# dpkg-dev and file: cpack finds the package's dependencies with dpkg-shlibdeps.
PACKAGES="build-essential cmake pkg-config qt6-base-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont fonts-ipafont-gothic fonts-ipafont-mincho fonts-dejavu-core qt6-l10n-tools qt6-tools-dev dpkg-dev file"
# For the tests: the package's checkers, a real X server with a window
# manager (xvfb, openbox, driven by xdotool, read by x11-utils), a screen
# reader's view of it (the accessibility bus of at-spi2-core in a private
# session of dbus, read with python3-pyatspi), and clang with its libFuzzer
# for the fuzz targets (tests/fuzz).
if [ "${1:-}" = "--for-tests" ]; then
    PACKAGES="$PACKAGES lintian desktop-file-utils appstream man-db xvfb openbox xdotool x11-utils at-spi2-core python3-pyatspi dbus clang libclang-rt-14-dev"
fi
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

BUILD_DIR="${BUILD_DIR:-build}"
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_EXTRA:-} >/dev/null
fi
cmake --build "$BUILD_DIR" -j"$(nproc)" -- --no-print-directory >"$BUILD_DIR/build.log" 2>&1 || {
    tail -n 60 "$BUILD_DIR/build.log"
    echo "build failed; the whole log is in $BUILD_DIR/build.log" >&2
    exit 1
}
