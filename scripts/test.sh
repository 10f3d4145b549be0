#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
# The sanitizer build is compiled with clang, which builds it in about half g++'s time;
# the program's own build (README) stays with g++, so both compilers see every change.
set -euo pipefail
. "$(dirname "$0")/common.sh"

sendara_install_missing
build="$SENDARA_ROOT/build-test"
# The test programs and the programs they start; the data generators' own programs are
# built by the program's build (README), not here. Sixteen units are compiled as one (a
# unity build): the headers, Qt's templates and GoogleTest's are compiled once for the
# sixteen, which halves the build's work. Names at file scope are therefore kept distinct
# within each library and test program.
sendara_build "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DSENDARA_SANITIZE=ON -DSENDARA_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 -- pruebas
# A freed block waits in AddressSanitizer's quarantine (so a use after its free is caught)
# until 32 MB more have been freed after it, not the default 256 MB: a test process frees
# hundreds of megabytes of pictures and windows, and each block that never comes back
# costs fresh pages. This is twice AddressSanitizer's own size for small-memory systems;
# a case that builds every window takes about a fifth less time, with half the page faults.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:quarantine_size_mb=32
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Every tool the tests use was installed above: a test that finds one missing fails instead
# of skipping (tests/support/herramientas.h). Skips that follow from the machine itself
# (no mount namespace for a folder even root cannot write) stay skips, listed after the run with their
# reasons; CTest lists their entries as skipped, not passed.
export SENDARA_HERRAMIENTAS_OBLIGATORIAS=${SENDARA_HERRAMIENTAS_OBLIGATORIAS:-1}
cd "$build"
estado=0
ctest --output-on-failure -j"$(nproc)" "$@" || estado=$?
if [ -f Testing/Temporary/LastTest.log ]; then
  awk '/: Skipped$/ { motivo = ""; getline motivo; next }
       /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ { sub(/^\[  SKIPPED \] /, ""); sub(/ \([0-9]+ ms\)$/, "");
                                              print "  " $0 ": " motivo }' Testing/Temporary/LastTest.log |
    sort -u > Testing/Temporary/saltados.txt
  if [ -s Testing/Temporary/saltados.txt ]; then
    echo "Skipped here, and why:"
    cat Testing/Temporary/saltados.txt
  fi
fi
exit "$estado"
