#!/usr/bin/env bash
# Find beside grep: the catalogue's search over a generated collection, timed in the same run
# against `grep -c -F` (with -i for ignore case) over the same books exported as CSV. grep's output
# is piped and counted, so it reads the whole file as Find does. Texts: a rare one, two with
# accented letters (one rare, one that no book has) and a frequent one from the notes. Find runs
# as `catalogue_once find` (the search alone, in a program of the catalogue's logic and the store)
# and, for the rare exact text, as `quillery-cli find` too, whose start is timed on its own beside
# grep's and its --version beside a C program that prints one line (bare_start). Also prints how
# many books Find lists and how many lines grep
# counts (notes with line breaks make the two differ a little).
#
# Usage: bench/find_vs_grep.sh [BUILD_DIR] [BOOKS]   (defaults: build, 100000; RUNS=n, default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
books=${2:-100000}
source "$root/bench/hyperfine_pair.sh"
allow_failure=1  # a text that no book has ends both sides with status 1
cmake --build "$build" --target make_collection quillery-cli catalogue_once bare_start >/dev/null
cli="$build/src/cli/quillery-cli"
once="$build/bench/catalogue_once"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
qly="$work/shelf.qly"
csv="$work/shelf.csv"

"$build/bench/make_collection" "$books" "$work/generated.csv" "$qly" >/dev/null
"$cli" export "$qly" --to "$csv" >/dev/null
echo "books: $books; CSV $(awk -v s="$(stat -c %s "$csv")" 'BEGIN { printf "%.1f", s / 1048576 }') MiB; $runs runs each"

compare_header
for text in "Drowned Compass" "Zoë Brontë" "émile" "vicar"; do
    for mode in exact ignore; do
        qflag=() gflag=()
        if [ "$mode" = ignore ]; then qflag=(--ignore-case) gflag=(-i); fi
        q=$(printf '%q ' "$once" find "$text" "$qly" "${qflag[@]}")
        g=$(printf '%q ' grep -c -F "${gflag[@]}" -- "$text" "$csv")
        found=$({ "$cli" find "$text" "$qly" "${qflag[@]}" 2>/dev/null || true; } | wc -l)
        lines=$(grep -c -F "${gflag[@]}" -- "$text" "$csv" || true)
        compare "find \"$text\" $mode ($found/$lines)" "$q" "$g"
    done
done
compare "quillery-cli find \"Drowned Compass\"" "$(printf '%q ' "$cli" find "Drowned Compass" "$qly")" \
    "$(printf '%q ' grep -c -F -- "Drowned Compass" "$csv")"
compare "quillery-cli --help (its start)" "$(printf '%q ' "$cli" --help)" "$(printf '%q ' grep --version)"
compare "quillery-cli --version vs bare C" "$(printf '%q ' "$cli" --version)" "$(printf '%q ' "$build/bench/bare_start")"
