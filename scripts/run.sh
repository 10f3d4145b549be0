#!/usr/bin/env bash
# Builds the guidance program and starts it on the shipped data folder sendara21_22/.
set -euo pipefail
. "$(dirname "$0")/common.sh"

sendara_install_missing
build="$SENDARA_ROOT/build-release"
sendara_build "$build" -DCMAKE_BUILD_TYPE=Release -DSENDARA_TESTS=OFF -DSENDARA_BENCH=OFF -DSENDARA_TOOLS=OFF -- sendara

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: run it on a virtual screen with  xvfb-run -a -s '-screen 0 1024x768x24' $build/sendara"
  exit 0
fi
cd "$build"
exec ./sendara "$@"
