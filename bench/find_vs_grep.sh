#!/usr/bin/env bash
# Find beside grep: `quillery-cli find` over a generated collection of 100,000 books, timed against
# `grep -c -F` over the same collection exported as CSV. grep scans the text once; our find reads
# every record from the store and searches its whole image, so the ratio is the price of the store.
#
# Usage: bench/find_vs_grep.sh [BUILD_DIR] [BOOKS]   (defaults: build, 100000)
set -euo pipefail
build=${1:-build}
books=${2:-100000}
cli="$build/src/cli/quillery-cli"
gen="$build/bench/catalogue_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
qly="$work/shelf.qly"
csv="$work/shelf.csv"

"$gen" --write-collection "$qly" "$books"
"$cli" export "$qly" --to "$csv" >/dev/null

# Best of three wall-clock runs, in milliseconds.
best() {
    local best_ms=""
    for _ in 1 2 3; do
        local t0 t1
        t0=$(date +%s%N)
        "$@" >/dev/null 2>&1 || true
        t1=$(date +%s%N)
        local ms=$(( (t1 - t0) / 1000000 ))
        if [ -z "$best_ms" ] || [ "$ms" -lt "$best_ms" ]; then best_ms=$ms; fi
    done
    echo "$best_ms"
}

printf '%-14s %-12s %10s %10s %8s %8s\n' text case quillery_ms grep_ms ratio matches
for text in Quetzalcoatl Winter; do
    for mode in exact ignore; do
        if [ "$mode" = ignore ]; then qflag=--ignore-case; gflag=-i; else qflag=; gflag=; fi
        q=$(best "$cli" find "$text" "$qly" $qflag)
        g=$(best grep -c -F $gflag -- "$text" "$csv")
        n=$("$cli" find "$text" "$qly" $qflag 2>/dev/null | wc -l)
        ratio=$(awk -v q="$q" -v g="$g" 'BEGIN { printf "%.1f", (g > 0 ? q / g : 0) }')
        printf '%-14s %-12s %10s %10s %8s %8s\n' "$text" "$mode" "$q" "$g" "$ratio" "$n"
    done
done
