#!/usr/bin/env bash
# Opening a collection beside a bare sorted scan of the same file by the sqlite3 shell, in the same
# run: the catalogue's opening (the purge pass in its transaction, the list of every book, the
# categories and authors; `catalogue_once open`, a program of the catalogue's logic and the store)
# and `quillery-cli list` (the same list without the purge, printed, by the command-line program),
# each against
#   sqlite3 FILE "SELECT title || ' (' || author || ')' FROM records ORDER BY title || ' (' || author || ')'"
# whose output is piped as ours is.
#
# Usage: bench/open_vs_sqlite.sh [BUILD_DIR] [BOOKS]   (defaults: build, 100000; RUNS=n, default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
books=${2:-100000}
source "$root/bench/hyperfine_pair.sh"
generated_shelf catalogue_once
scan="SELECT TITLE || ' (' || AUTHOR || ')' FROM records ORDER BY TITLE || ' (' || AUTHOR || ')'"
reference=$(printf '%q ' sqlite3 "$qly" "$scan")

compare_header
compare "opening (catalogue)" "$(printf '%q ' "$build/bench/catalogue_once" open "$qly")" "$reference"
compare "quillery-cli list" "$(printf '%q ' "$cli" list "$qly")" "$reference"
