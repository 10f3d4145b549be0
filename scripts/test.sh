#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
# The sanitizer build is compiled with clang, which builds it in about half g++'s time;
# the program's own build (README) stays with g++, so both compilers see every change.
set -euo pipefail
. "$(dirname "$0")/common.sh"

sendara_install_missing
build="$SENDARA_ROOT/build-test"
# The test programs and the programs they start; the data generators' own programs are
# built by the program's build (README), not here.
sendara_build "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DSENDARA_SANITIZE=ON -DSENDARA_BENCH=OFF -- pruebas
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
