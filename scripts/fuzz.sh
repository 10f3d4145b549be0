#!/usr/bin/env bash
# Builds the readers' fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and
# runs each one in turn.
#
#   scripts/fuzz.sh --smoke            # every target for 30 s (CI: FUZZ_JOBS=$(nproc))
#   scripts/fuzz.sh --build-only       # builds every target, runs none
#   scripts/fuzz.sh 600                # every target for ten minutes
#   scripts/fuzz.sh 600 lineas numeros # some targets
#   FUZZ_JOBS=3 scripts/fuzz.sh 600    # up to three targets at once
#
# Each target starts from its seeds (the shipped data folder, written by the target
# itself) and keeps what it learns in build-fuzz/corpus/<target>; a crash or hang leaves
# its input in build-fuzz/hallazgos/<target>/ and makes the script fail, and so does a
# target that has not got through its seeds in the time given (it tried nothing new).
# Each target says how many times over it ran the number of its seeds.
set -euo pipefail
. "$(dirname "$0")/common.sh"

sendara_install_missing

segundos=600
solo_construir=0
if [ "${1:-}" = "--build-only" ]; then
  solo_construir=1
  shift
elif [ "${1:-}" = "--smoke" ]; then
  segundos=${FUZZ_SMOKE_SECONDS:-30}
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  segundos=$1
  shift
fi
objetivos=("$@")
[ ${#objetivos[@]} -gt 0 ] || objetivos=(lineas numeros mascara ventanas colecciones)
trabajos=${FUZZ_JOBS:-1}

build="$SENDARA_ROOT/build-fuzz"
programas=()
for t in "${objetivos[@]}"; do programas+=("fuzz_$t"); done
sendara_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DSENDARA_FUZZ=ON \
  -DSENDARA_TESTS=OFF -DSENDARA_BENCH=OFF -DSENDARA_TOOLS=OFF -- "${programas[@]}"
[ "$solo_construir" = 1 ] && exit 0

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

correr() {
  local t=$1 programa="$build/fuzz/fuzz_$1"
  local semillas="$build/semillas/$t" corpus="$build/corpus/$t" hallazgos="$build/hallazgos/$t"
  rm -rf "$semillas"
  mkdir -p "$corpus" "$hallazgos"
  "$programa" --semillas "$semillas"
  # The mask file is 714,864 bytes; the other files are far smaller.
  local largo=200000
  [ "$t" = mascara ] && largo=800000
  [ "$t" = colecciones ] && largo=300000
  local n_semillas
  n_semillas=$(find "$semillas" -type f | wc -l)
  if ! "$programa" "$corpus" "$semillas" -max_total_time="$segundos" -max_len="$largo" -timeout=25 \
       -rss_limit_mb=4096 -artifact_prefix="$hallazgos/" -print_final_stats=1 >"$build/fuzz_$t.log" 2>&1; then
    echo "fuzz_$t: FAILED, see $build/fuzz_$t.log and $hallazgos/" >&2
    tail -n 40 "$build/fuzz_$t.log" >&2
    return 1
  fi
  local corridas
  corridas=$(grep -m1 'stat::number_of_executed_units' "$build/fuzz_$t.log" | awk '{print $2}')
  if ! grep -q 'INITED' "$build/fuzz_$t.log"; then
    echo "fuzz_$t: FAILED, $corridas runs in ${segundos} s did not get through its $n_semillas seeds" \
         "and the corpus (see $build/fuzz_$t.log)" >&2
    return 1
  fi
  echo "fuzz_$t: $corridas runs in ${segundos} s ($((corridas / (n_semillas > 0 ? n_semillas : 1)))x its $n_semillas seeds), no crash"
}

fallos=0
activos=0
for t in "${objetivos[@]}"; do
  correr "$t" &
  activos=$((activos + 1))
  if [ "$activos" -ge "$trabajos" ]; then
    wait -n || fallos=1
    activos=$((activos - 1))
  fi
done
while [ "$activos" -gt 0 ]; do
  wait -n || fallos=1
  activos=$((activos - 1))
done
exit "$fallos"
