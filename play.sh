#!/bin/sh
# Installs, builds, and starts the game in its asset directory.
set -eu
cd "$(dirname "$0")"
tools/setup.sh
cd build/assets
exec ../tsugemi "$@"
