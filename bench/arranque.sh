#!/usr/bin/env bash
# Start-up measured against Qt itself, in one run, offscreen or on a virtual X11 screen.
#
#   bench/arranque.sh [BUILD_DIR] [RUNS] [offscreen|x11]
#
# x11 starts a virtual X server of its own (Xvfb, 1024 x 768 x 24, with MIT-SHM as a local
# X server gives it) and runs every measurement there through Qt's xcb platform.
#
# BUILD_DIR is a Release build with the benchmarks (default build-rel:
#   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DSENDARA_BENCH=ON
#   cmake --build build-rel --target sendara ventana_qt medidas_arranque).
#
# 1. `sendara` to its main menu (SENDARA_MEDIR_ARRANQUE: the splash's pauses skipped, the
#    process ends after the main form's first paint) and a bare Qt window of the same size
#    (bench/arranque/ventana_qt.cpp), in turn, RUNS times each: the median wall time of each,
#    the median of the pairwise ratios, and the median peak RSS of each.
# 2. Data loading (bench/arranque/medidas_arranque.cpp carga): the first load of a process
#    (a real start-up's, cold-ish), the same load warm, and a plain read of the same files.
# 3. The creation of each module window (built one at a time once the menu is on screen),
#    the first opening of each module window, and the peak RSS of a run that built and
#    opened them all (medidas_arranque ventanas).
# 4. The first and the second opening of every module window and secondary form, in both
#    editions (medidas_arranque aperturas [laberinto]), one process per run (at least 15):
#    min/median/max of the CPU time and of the page faults of each opening.
#
# Ratios are taken within one run, so a busy machine slows both sides alike.
set -euo pipefail

BUILD=${1:-build-rel}
RUNS=${2:-30}
PANTALLA=${3:-offscreen}
(( RUNS >= 15 )) || RUNS=15
export QT_ENABLE_HIGHDPI_SCALING=0

SENDARA=$BUILD/sendara
VENTANA=$BUILD/bench/arranque/ventana_qt
MEDIDAS=$BUILD/bench/arranque/medidas_arranque
for p in "$SENDARA" "$VENTANA" "$MEDIDAS"; do
  [[ -x $p ]] || { echo "missing $p (build it first, see the head of this script)" >&2; exit 1; }
done
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

TMP=$(mktemp -d)
XVFB=
trap '[[ -n $XVFB ]] && kill "$XVFB" 2> /dev/null; rm -rf "$TMP"' EXIT
if [[ $PANTALLA == x11 ]]; then
  command -v Xvfb > /dev/null || { echo "x11 needs Xvfb (Debian package xvfb)" >&2; exit 1; }
  Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp > "$TMP/pantalla" 2> /dev/null &
  XVFB=$!
  for ((i = 0; i < 100; i++)); do [[ -s $TMP/pantalla ]] && break; sleep 0.1; done
  read -r NUMERO < "$TMP/pantalla"
  export DISPLAY=:$NUMERO QT_QPA_PLATFORM=xcb
  echo "virtual X11 screen $DISPLAY"
else
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi

# The main form's size, from one measured start.
read -r _ ANCHO ALTO < <(SENDARA_MEDIR_ARRANQUE=1 "$SENDARA" 2>/dev/null | grep '^ventana ')
echo "main form ${ANCHO}x${ALTO}; $RUNS starts of each, in turn"

# One whole-process run: "<wall ms> <peak RSS KiB>".
medir() {
  local t0 t1
  t0=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$TMP/rss" "$@" > /dev/null 2>> "$TMP/err"
  t1=$(date +%s%N)
  echo "$(( (t1 - t0) / 1000 )) $(cat "$TMP/rss")"
}

"$VENTANA" "$ANCHO" "$ALTO" > /dev/null 2>&1  # warm-up of both
SENDARA_MEDIR_ARRANQUE=1 "$SENDARA" > /dev/null 2>&1
for ((i = 0; i < RUNS; i++)); do
  echo "s $(SENDARA_MEDIR_ARRANQUE=1 medir "$SENDARA")" >> "$TMP/arranque"
  echo "q $(medir "$VENTANA" "$ANCHO" "$ALTO")" >> "$TMP/arranque"
done

for ((i = 0; i < 10; i++)); do "$MEDIDAS" carga 20 >> "$TMP/carga" 2>> "$TMP/err"; done
for ((i = 0; i < 10; i++)); do "$MEDIDAS" ventanas >> "$TMP/ventanas" 2>> "$TMP/err"; done
for ((i = 0; i < RUNS; i++)); do
  "$MEDIDAS" aperturas >> "$TMP/aperturas" 2>> "$TMP/err"
  "$MEDIDAS" aperturas laberinto >> "$TMP/aperturas_laberinto" 2>> "$TMP/err"
done

python3 - "$TMP" "$QT_QPA_PLATFORM" <<'PY'
import statistics as st, sys, collections
d = sys.argv[1]
s, q = [], []
for line in open(f"{d}/arranque"):
    k, us, rss = line.split()
    (s if k == "s" else q).append((int(us) / 1000, int(rss) / 1024))
ratios = [a[0] / b[0] for a, b in zip(s, q)]
med = st.median
print(f"start-up to the menu: sendara {med(x[0] for x in s):.1f} ms, bare window {med(x[0] for x in q):.1f} ms, "
      f"median ratio {med(ratios):.2f}x (goal <= 2x)")
rs, rq = med(x[1] for x in s), med(x[1] for x in q)
print(f"peak RSS: sendara {rs:.1f} MiB, bare window {rq:.1f} MiB, ratio {rs / rq:.2f}x (goal <= 2x)")
def leer(f):
    v = collections.defaultdict(list)
    for line in open(f"{d}/{f}"):
        k, x = line.split()
        v[k].append(float(x))
    return v
c = leer("carga")
fria, cal, pl = med(c["carga_fria_ms"]), med(c["carga_caliente_ms"]), med(c["lectura_simple_ms"])
print(f"data loading ({int(c['ficheros'][0])} files, {int(c['bytes'][0]) // 1024} KiB): real start-up {fria:.1f} ms "
      f"(goal <= 20 ms), warm {cal:.2f} ms, plain read {pl:.2f} ms, warm/plain {cal / pl:.1f}x (goal <= 3x)")
v = leer("ventanas")
crear = {k[6:-3]: med(x) for k, x in v.items() if k.startswith("crear_")}
abrir = {k[6:-3]: med(x) for k, x in v.items() if k.startswith("abrir_")}
print("creation of each module window after the menu (ms): " +
      ", ".join(f"{k} {x:.1f}" for k, x in crear.items()) + f"; worst {max(crear.values()):.1f}")
print("first opening of each module window (ms, goal <= 8): " +
      ", ".join(f"{k} {x:.1f}" for k, x in abrir.items()) + f"; worst {max(abrir.values()):.1f}")
todas = med(v["rss_todas_kib"]) / 1024
print(f"peak RSS with every window built and each module opened once: {todas:.1f} MiB ({todas / rq:.2f}x the bare window)")
print(f"openings on {sys.argv[2]}: CPU ms min/median/max (goal: each at most 8), page faults min/median/max")
for f, edicion in (("aperturas", "classic edition, from the main menu"), ("aperturas_laberinto", "maze edition, from the maze")):
    a = leer(f)
    print(f"  {edicion}:")
    peor = {1: 0.0, 2: 0.0}
    for k in a:
        if not k.startswith("cpu1_"):
            continue
        n = k[5:]
        fila = []
        for r in (1, 2):
            c, p = a[f"cpu{r}_{n}"], a[f"fallos{r}_{n}"]
            peor[r] = max(peor[r], med(c))
            fila.append(f"{min(c):.1f}/{med(c):.1f}/{max(c):.1f} ms {min(p):.0f}/{med(p):.0f}/{max(p):.0f} faults")
        print(f"    {n:20} first {fila[0]:40} second {fila[1]}")
    print(f"    worst median: first {peor[1]:.1f} ms, second {peor[2]:.1f} ms")
PY
