#!/usr/bin/env bash
# The maze edition's screen costs, offscreen and on X11.
#
#   bench/laberinto.sh [BUILD_DIR] [SECONDS]
#
# BUILD_DIR is a Release build with the benchmarks (default build-rel:
#   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DSENDARA_BENCH=ON
#   cmake --build build-rel --target SendaraWindows21_22 laberinto_bench).
#
# 1. One frame as the screen gets it (bench/laberinto_bench.cpp: the frame tick, the paint
#    and the flush), walking and still: min/median/max CPU and wall time per frame,
#    offscreen and on X11.
# 2. The running program on X11 (an Xvfb screen 1024x768x24 with MIT-SHM, no window
#    manager), the maze shown and its opening walk over: the CPU time the program and the
#    X server use over SECONDS (default 10) seconds, as a share of one core, first still
#    (the pointer resting on the hall's floor), then walking (a click every second,
#    alternately left and right of the figure, so it never stops for long), with the
#    program's wake-ups a second (its threads' voluntary context switches).
set -euo pipefail

BUILD=${1:-build-rel}
SEGUNDOS=${2:-10}
export QT_ENABLE_HIGHDPI_SCALING=0

PROGRAMA=$BUILD/SendaraWindows21_22
BENCH=$BUILD/bench/laberinto_bench
for p in "$PROGRAMA" "$BENCH"; do
  [[ -x $p ]] || { echo "missing $p (build it first, see the head of this script)" >&2; exit 1; }
done
for t in Xvfb xdotool; do
  command -v $t > /dev/null || { echo "needs $t (Debian packages xvfb, xdotool)" >&2; exit 1; }
done

TMP=$(mktemp -d)
XVFB=
PID=
trap '[[ -n $PID ]] && kill "$PID" 2> /dev/null; [[ -n $XVFB ]] && kill "$XVFB" 2> /dev/null; rm -rf "$TMP"' EXIT

frames() {
  "$BENCH" --benchmark_format=json 2> /dev/null | python3 -c '
import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    n = b["name"]
    if b.get("error_occurred"):
        print("  %s: %s" % (n, b.get("error_message")))
        continue
    print("  %-16s CPU %.2f / %.2f / %.2f ms (mean %.2f), wall %.2f / %.2f / %.2f ms (min / median / max), "
          "painted %.2f of the frames"
          % (n.split("/")[0], b["cpu_ms_min"], b["cpu_ms_med"], b["cpu_ms_max"], b.get("cpu_ms_mean", float("nan")), b["wall_ms_min"],
             b["wall_ms_med"], b["wall_ms_max"], b["painted"]))
'
}

echo "one frame of the maze (tick, paint, flush)"
echo " offscreen (a 1024x768 screen):"
QT_QPA_PLATFORM=offscreen:configfile=$(dirname "$0")/../tests/offscreen-1024x768.json frames

# X11: an Xvfb screen of our own, with the shared-memory extension a desktop's server has.
# Like a desktop's server, it never resets when its last client leaves.
Xvfb -displayfd 3 -screen 0 1024x768x24 +extension MIT-SHM -nolisten tcp -noreset 3> "$TMP/pantalla" 2> /dev/null &
XVFB=$!
for ((i = 0; i < 100; i++)); do [[ -s $TMP/pantalla ]] && break; sleep 0.1; done
[[ -s $TMP/pantalla ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$TMP/pantalla")
export QT_QPA_PLATFORM=xcb
echo " x11:"
frames

# CPU time in ns of a process so far, all its threads (the scheduler's count, finer than
# the clock ticks of /proc/PID/stat).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2> /dev/null | awk '{s += $1} END {print s + 0}'; }
# How often a process has woken so far: its threads' voluntary context switches.
despertares() { cat /proc/"$1"/task/*/status 2> /dev/null | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s + 0}'; }
# The share of one core that the program and the X server used over SEGUNDOS seconds while
# `accion` runs, and the program's wake-ups a second.
medir() {
  local nombre=$1 accion=$2 p0 x0 d0 p1 x1 d1
  p0=$(cpu_ns "$PID")
  x0=$(cpu_ns "$XVFB")
  d0=$(despertares "$PID")
  $accion
  p1=$(cpu_ns "$PID")
  x1=$(cpu_ns "$XVFB")
  d1=$(despertares "$PID")
  python3 -c "print('  $nombre: program %.1f %% of one core, X server %.1f %%, %.0f wake-ups a second' % (($p1 - $p0) / 1e7 / $SEGUNDOS, ($x1 - $x0) / 1e7 / $SEGUNDOS, ($d1 - $d0) / $SEGUNDOS))"
}
quieto() {
  xdotool mousemove 700 500
  sleep "$SEGUNDOS"
}
andando() {
  local k
  for ((k = 0; k < SEGUNDOS; k++)); do
    if ((k % 2)); then xdotool mousemove 700 420 click 1; else xdotool mousemove 330 420 click 1; fi
    sleep 1
  done
  xdotool mousemove 700 500
}

# The program on the build's data folder, with the animated start for this run (S), alone
# on the screen.
XDG_RUNTIME_DIR=$TMP "$PROGRAMA" S > /dev/null 2>&1 &
PID=$!
xdotool mousemove 700 500
sleep 8  # the start-up and the opening walk
[[ -d /proc/$PID ]] || { echo "the maze edition ended before it was measured" >&2; exit 1; }
echo "the program on X11 over $SEGUNDOS s (the maze shown)"
medir "still  " quieto
medir "walking" andando
