#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for a while on the seed corpus kept in
# fuzz/corpus (copied, so the repository's seeds stay as they are). A crash fails the run.
set -e
cd "$(dirname "$0")/.."
SECONDS_EACH=${FUZZ_SECONDS:-60}
ROOT=$(pwd)
BUILD=build-fuzz
generator=""
[ -f $BUILD/CMakeCache.txt ] || { command -v ninja >/dev/null 2>&1 && generator="-G Ninja"; }
cmake -S . -B $BUILD $generator -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DKW_FUZZ=ON -DKW_TESTS=OFF
cmake --build $BUILD -j "$(nproc)" --target fuzz_dbf_reader fuzz_dbf_expression fuzz_template fuzz_package \
    fuzz_zip_backup
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in fuzz_dbf_reader fuzz_dbf_expression fuzz_template fuzz_package fuzz_zip_backup; do
    mkdir -p "$work/$target"
    cp fuzz/corpus/$target/* "$work/$target/"
    (cd "$work" && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
        "$ROOT/$BUILD/fuzz/$target" -max_total_time="$SECONDS_EACH" -rss_limit_mb=4096 \
        -print_final_stats=1 "$work/$target" >"$work/$target.log" 2>&1) || {
        tail -50 "$work/$target.log"
        echo "$target: błąd znaleziony przez fuzzer" >&2
        exit 1
    }
    tail -3 "$work/$target.log"
done
