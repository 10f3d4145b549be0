#!/usr/bin/env bash
# Start-up measured against Qt itself, in one run, offscreen and on X11.
#
#   bench/arranque.sh [BUILD_DIR] [RUNS] [arranques]
#
# BUILD_DIR is a Release build with the benchmarks (default build-rel:
#   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DSENDARA_BENCH=ON
#   cmake --build build-rel --target sendara SendaraWindows21_22 ventana_qt medidas_arranque).
#
# 1. Each edition's start-up to two ends, side by side, against a bare Qt window of the
#    same size (bench/arranque/ventana_qt.cpp, ended after its first paint is flushed to
#    the screen, when a bare window is ready for a click): (a) to the first frame, the
#    main form's first paint flushed to the screen (SENDARA_MEDIR_ARRANQUE=pintura), and
#    (b) ready for a click with every window of its start-up built (SENDARA_MEDIR_ARRANQUE=1:
#    the main form painted, the module windows built after it exist and the event loop
#    has handled what was queued meanwhile). The splash's pauses are skipped in both. The
#    maze edition `SendaraWindows21_22` runs with its animated start (S), so its main form
#    is the maze. Every side is started in turn, RUNS times, first offscreen, then on X11
#    (an Xvfb screen 1024x768x24 with MIT-SHM, no window manager): min/median/max wall
#    time, CPU time (user + system), peak RSS and page faults (minor, major) of each, and
#    the median of the pairwise ratios. Peak RSS is the memory at that end, as each
#    process ends there.
# 2. Data loading (bench/arranque/medidas_arranque.cpp carga): the first load of a process
#    (a real start-up's, cold-ish), the same load warm, and a plain read of the same files.
# 3. The creation of each module window (built one at a time once the menu is on screen),
#    the first opening of each module window, and the peak RSS of a run that built and
#    opened them all (medidas_arranque ventanas).
# 4. The first and the second opening of every module window and secondary form, in the
#    classic edition from the main menu and in the maze edition from the maze
#    (medidas_arranque aperturas [laberinto]), RUNS processes each, offscreen and on the
#    X11 screen: CPU time (user + system of the process while the opening and the
#    painting that follows it run) and page faults, min/median/max.
# 5. The clicks that show a page inside a window (a degree row, the universities page, the
#    three places grids), in each edition (medidas_arranque clics [laberinto]), RUNS
#    processes each, offscreen and on X11: the click as an opening is timed, then the
#    slide or panel transition it starts, tick by tick (the first tick and the costliest).
#
# With a third argument `arranques`, only 1 is run.
#
# Ratios are taken within one run, so a busy machine slows both sides alike.
set -euo pipefail

BUILD=${1:-build-rel}
RUNS=${2:-30}
SOLO=${3:-}
(( RUNS >= 15 )) || RUNS=15
export QT_ENABLE_HIGHDPI_SCALING=0

SENDARA=$BUILD/sendara
LABERINTO=$BUILD/SendaraWindows21_22
VENTANA=$BUILD/bench/arranque/ventana_qt
MEDIDAS=$BUILD/bench/arranque/medidas_arranque
for p in "$SENDARA" "$LABERINTO" "$VENTANA" "$MEDIDAS"; do
  [[ -x $p ]] || { echo "missing $p (build it first, see the head of this script)" >&2; exit 1; }
done
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
command -v Xvfb > /dev/null || { echo "needs Xvfb (Debian package xvfb)" >&2; exit 1; }

TMP=$(mktemp -d)
# The maze edition's one-copy-per-user socket lives there.
export XDG_RUNTIME_DIR=$TMP
XVFB=
trap '[[ -n $XVFB ]] && kill "$XVFB" 2> /dev/null; rm -rf "$TMP"' EXIT

# One whole-process run: "<wall ms> <user s> <system s> <peak RSS KiB> <minor faults>
# <major faults>".
medir() {
  local t0 t1
  t0=$(date +%s%N)
  /usr/bin/time -f '%U %S %M %R %F' -o "$TMP/tiempo" "$@" > /dev/null 2>> "$TMP/err"
  t1=$(date +%s%N)
  echo "$(( (t1 - t0) / 1000 )) $(cat "$TMP/tiempo")"
}

# RUNS starts of each side, in turn, on the platform in QT_QPA_PLATFORM.
arranques() {
  local plataforma=$1 ancho alto lancho lalto
  read -r _ ancho alto < <(SENDARA_MEDIR_ARRANQUE=1 "$SENDARA" 2> /dev/null | grep '^ventana ')
  [[ -n ${ancho:-} ]] || { echo "sendara did not end its measured start on $plataforma" >&2; exit 1; }
  read -r _ lancho lalto < <(SENDARA_MEDIR_ARRANQUE=1 "$LABERINTO" S 2> /dev/null | grep '^ventana ')
  [[ -n ${lancho:-} ]] || { echo "SendaraWindows21_22 did not end its measured start on $plataforma" >&2; exit 1; }
  echo "$plataforma: main form ${ancho}x${alto}, maze ${lancho}x${lalto}; $RUNS starts of each, in turn"
  "$VENTANA" "$ancho" "$alto" > /dev/null 2>&1  # warm-up of all
  SENDARA_MEDIR_ARRANQUE=1 "$SENDARA" > /dev/null 2>&1
  SENDARA_MEDIR_ARRANQUE=1 "$LABERINTO" S > /dev/null 2>&1
  for ((i = 0; i < RUNS; i++)); do
    echo "$plataforma sp $(SENDARA_MEDIR_ARRANQUE=pintura medir "$SENDARA")" >> "$TMP/arranque"
    echo "$plataforma s $(SENDARA_MEDIR_ARRANQUE=1 medir "$SENDARA")" >> "$TMP/arranque"
    echo "$plataforma q $(medir "$VENTANA" "$ancho" "$alto")" >> "$TMP/arranque"
    echo "$plataforma lp $(SENDARA_MEDIR_ARRANQUE=pintura medir "$LABERINTO" S)" >> "$TMP/arranque"
    echo "$plataforma l $(SENDARA_MEDIR_ARRANQUE=1 medir "$LABERINTO" S)" >> "$TMP/arranque"
    echo "$plataforma ql $(medir "$VENTANA" "$lancho" "$lalto")" >> "$TMP/arranque"
  done
}

# RUNS runs of the openings of each edition, on the platform in QT_QPA_PLATFORM.
aperturas() {
  local plataforma=$1
  for ((i = 0; i < RUNS; i++)); do
    "$MEDIDAS" aperturas >> "$TMP/aperturas_$plataforma" 2>> "$TMP/err"
    "$MEDIDAS" aperturas laberinto >> "$TMP/aperturas_laberinto_$plataforma" 2>> "$TMP/err"
    "$MEDIDAS" clics >> "$TMP/clics_$plataforma" 2>> "$TMP/err"
    "$MEDIDAS" clics laberinto >> "$TMP/clics_laberinto_$plataforma" 2>> "$TMP/err"
  done
}

QT_QPA_PLATFORM=offscreen arranques offscreen
[[ $SOLO == arranques ]] || QT_QPA_PLATFORM=offscreen aperturas offscreen

# X11: an Xvfb screen of our own, with the shared-memory extension a desktop's server has.
# Like a desktop's server, it never resets when its last client leaves.
Xvfb -displayfd 3 -screen 0 1024x768x24 +extension MIT-SHM -nolisten tcp -noreset 3> "$TMP/pantalla" 2> /dev/null &
XVFB=$!
for ((i = 0; i < 100; i++)); do [[ -s $TMP/pantalla ]] && break; sleep 0.1; done
[[ -s $TMP/pantalla ]] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(head -n1 "$TMP/pantalla") QT_QPA_PLATFORM=xcb arranques x11
[[ $SOLO == arranques ]] || DISPLAY=:$(head -n1 "$TMP/pantalla") QT_QPA_PLATFORM=xcb aperturas x11
kill "$XVFB" 2> /dev/null
XVFB=

export QT_QPA_PLATFORM=offscreen
if [[ $SOLO != arranques ]]; then
  for ((i = 0; i < 10; i++)); do "$MEDIDAS" carga 20 >> "$TMP/carga" 2>> "$TMP/err"; done
  for ((i = 0; i < 10; i++)); do "$MEDIDAS" ventanas >> "$TMP/ventanas" 2>> "$TMP/err"; done
fi

python3 - "$TMP" "$SOLO" <<'PY'
import statistics as st, sys, collections
d = sys.argv[1]
solo = sys.argv[2] == "arranques"
med = st.median
runs = collections.defaultdict(list)
for line in open(f"{d}/arranque"):
    plataforma, k, us, user, system, rss, menores, mayores = line.split()
    runs[(plataforma, k)].append(dict(ms=int(us) / 1000, cpu=(float(user) + float(system)) * 1000,
                                      rss=int(rss) / 1024, menores=int(menores), mayores=int(mayores)))
def tres(r, k, f):
    v = [x[k] for x in r]
    return f"{min(v):{f}} / {med(v):{f}} / {max(v):{f}}"
def linea(nombre, r):
    return (f"  {nombre} (min / median / max):\n"
            f"    wall {tres(r, 'ms', '.1f')} ms, CPU {tres(r, 'cpu', '.0f')} ms, "
            f"peak RSS {tres(r, 'rss', '.1f')} MiB, page faults {tres(r, 'menores', '.0f')} minor, "
            f"{tres(r, 'mayores', '.0f')} major")
def cpu(a, b):
    return med(x["cpu"] / max(y["cpu"], 1) for x, y in zip(a, b))
def razones(a, b):
    return (f"wall {med(x['ms'] / y['ms'] for x, y in zip(a, b)):.2f}x, CPU {cpu(a, b):.2f}x, "
            f"peak RSS {med(x['rss'] for x in a) / med(x['rss'] for x in b):.2f}x")
rq = None
for plataforma in ("offscreen", "x11"):
    for nombre, k, bare in (("sendara", "s", "q"), ("SendaraWindows21_22 (the maze)", "l", "ql")):
        pintura, lista, q = runs[(plataforma, k + "p")], runs[(plataforma, k)], runs[(plataforma, bare)]
        print(f"{plataforma}: {nombre}, against a bare window of its main form's size")
        print(linea("(a) to the first frame on screen", pintura))
        print(linea("(b) ready for a click, every start-up window built", lista))
        print(linea("bare window, to its first paint on screen", q))
        print(f"  median ratios to the bare window: (a) {razones(pintura, q)}; (b) {razones(lista, q)}")
        if rq is None:
            rq = med(x["rss"] for x in q)
if solo:
    sys.exit(0)
def leer(f):
    v = collections.defaultdict(list)
    for line in open(f"{d}/{f}"):
        k, x = line.split()
        v[k].append(float(x))
    return v
def medidas(f, edicion):
    """The measures of one run file, by opening or click name, under the edition's heading."""
    a = leer(f)
    print(f"  {edicion}:")
    return a, [k[5:] for k in a if k.startswith("cpu1_")]
def rango(v, f=".1f"):
    return f"{min(v):{f}}/{med(v):{f}}/{max(v):{f}}"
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
for plataforma in ("offscreen", "x11"):
    print(f"openings on {plataforma}: CPU ms min/median/max (goal: each at most 8), page faults min/median/max")
    for f, edicion in (("aperturas", "classic edition, from the main menu"),
                       ("aperturas_laberinto", "maze edition, from the maze")):
        a, nombres = medidas(f"{f}_{plataforma}", edicion)
        peor = {1: 0.0, 2: 0.0}
        for n in nombres:
            fila = []
            for r in (1, 2):
                c, p = a[f"cpu{r}_{n}"], a[f"fallos{r}_{n}"]
                peor[r] = max(peor[r], med(c))
                fila.append(f"{rango(c)} ms {rango(p, '.0f')} faults")
            print(f"    {n:20} first {fila[0]:40} second {fila[1]}")
        print(f"    worst median: first {peor[1]:.1f} ms, second {peor[2]:.1f} ms")
    print(f"clicks on {plataforma}: the click, CPU ms and page faults min/median/max; its slide or "
          f"transition: first tick and costliest tick, CPU ms median/max, page faults of all ticks median")
    for f, edicion in (("clics", "classic edition"), ("clics_laberinto", "maze edition")):
        a, nombres = medidas(f"{f}_{plataforma}", edicion)
        peor = {1: 0.0, 2: 0.0}
        for n in nombres:
            for r in (1, 2):
                c, p = a[f"cpu{r}_{n}"], a[f"fallos{r}_{n}"]
                t1, tm, tf = a[f"tic{r}_{n}"], a[f"ticmax{r}_{n}"], a[f"ticfallos{r}_{n}"]
                peor[r] = max(peor[r], med(c), med(tm))
                print(f"    {n:20} {('first', 'later')[r - 1]:5} click {rango(c)} ms "
                      f"{rango(p, '.0f')} faults; ticks: first {med(t1):.1f}/{max(t1):.1f} ms, "
                      f"costliest {med(tm):.1f}/{max(tm):.1f} ms, {med(tf):.0f} faults")
        print(f"    worst median (click or tick): first {peor[1]:.1f} ms, later {peor[2]:.1f} ms")
PY
