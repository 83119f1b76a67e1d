#!/usr/bin/env bash
# The catalogue window's actions on made-up collections of each size given: bench/window_bench,
# one process per size (so each size's peak memory is its own), on a collection made by
# make_collection in a scratch folder. Offscreen by default; XVFB=1 runs it on a virtual X display
# (QT_QPA_PLATFORM=xcb), as a desktop would draw it.
#
# Usage: bench/window_bench.sh [BUILD_DIR] [BOOKS...]   (defaults: build, 100000 1000000)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100000 1000000)
cmake --build "$build" --target make_collection window_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for books in "${sizes[@]}"; do
    "$build/bench/make_collection" "$books" "$work/books.csv" "$work/books-$books.qly" >/dev/null
    rm -f "$work/books.csv"
    # The session first, in a process of its own: its peak memory is the program's.
    for filter in Session -Session; do
        if [ "${XVFB:-}" = 1 ]; then
            QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "$build/bench/window_bench" \
                --benchmark_filter="$filter" "$work/books-$books.qly" 2>&1 | grep -E '^[A-Z][A-Za-z]+/books'
        else
            "$build/bench/window_bench" --benchmark_filter="$filter" "$work/books-$books.qly" 2>&1 |
                grep -E '^[A-Z][A-Za-z]+/books'
        fi
    done
    rm -f "$work/books-$books.qly"
done
