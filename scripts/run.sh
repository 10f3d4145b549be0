#!/usr/bin/env bash
# Builds the guidance program and starts it on the shipped data folder sendara21_22/.
# With --setup, builds and starts the setup tool ConfiguraSendara instead; with --laberinto,
# the maze edition SendaraWindows21_22.
set -euo pipefail
. "$(dirname "$0")/common.sh"

programa=sendara
carpeta=
if [ "${1:-}" = "--setup" ]; then
  programa=ConfiguraSendara
  carpeta=setup
  shift
elif [ "${1:-}" = "--laberinto" ]; then
  programa=SendaraWindows21_22
  shift
fi

sendara_install_missing
build="$SENDARA_ROOT/build-release"
sendara_build "$build" -DCMAKE_BUILD_TYPE=Release -DSENDARA_TESTS=OFF -DSENDARA_BENCH=OFF -DSENDARA_TOOLS=OFF -- "$programa"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: run it on a virtual screen with  xvfb-run -a -s '-screen 0 1024x768x24' $build/${carpeta:+$carpeta/}$programa"
  exit 0
fi
cd "$build/$carpeta"
exec "./$programa" "$@"
