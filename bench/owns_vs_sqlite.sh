#!/usr/bin/env bash
# "Do I own it?" at scale: `quillery-cli owns ISBN` beside an indexed lookup of the same canonical
# value by the sqlite3 shell, in the same run. The reference asks the collection's own ISBN lookup
# index (docs/collection-file.md) for the value of one book's ISBN, spelled as an ISBN-10 with
# hyphens for ours, and prints that book's title, location and lent-to as ours does.
#
# Usage: bench/owns_vs_sqlite.sh [BUILD_DIR] [BOOKS]   (defaults: build, 100000; RUNS=n, default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
books=${2:-100000}
source "$root/bench/hyperfine_pair.sh"
generated_shelf
# A book from the middle of the file, and its ISBN as an ISBN-10 with hyphens when it has one.
isbn13=$(sqlite3 "$qly" "SELECT ISBN FROM records WHERE ISBN LIKE '978%' AND pointer > $((books / 2)) LIMIT 1")
digits=${isbn13//[- ]/}
isbn10=$(python3 -c "
d='${digits:3:9}'; s=sum((10-i)*int(d[i]) for i in range(9)); c=(11-s%11)%11
n=d+('X' if c==10 else str(c)); print(n[0]+'-'+n[1:4]+'-'+n[4:9]+'-'+n[9])")
key=${digits:3:9}
expr=$(sqlite3 "$qly" "SELECT sql FROM sqlite_schema WHERE name = 'lookup_ISBN'" |
       sed -e 's/^CREATE INDEX "lookup_ISBN" ON records (//' -e 's/) WHERE "ISBN" <> .*$//')
query="SELECT TITLE, LOCATION, LENTTO FROM records WHERE \"ISBN\" <> '' AND $expr = '$key' AND DELETED = 0"
plan=$(sqlite3 "$qly" "EXPLAIN QUERY PLAN $query")
grep -q lookup_ISBN <<<"$plan" || { echo "the reference does not use the index: $plan" >&2; exit 1; }
"$cli" owns "$isbn10" "$qly" >/dev/null || { echo "quillery-cli owns $isbn10 found nothing" >&2; exit 1; }
echo "looking up $isbn10 (stored as $isbn13)"

compare_header
compare "quillery-cli owns ISBN" "$(printf '%q ' "$cli" owns "$isbn10" "$qly")" \
    "$(printf '%q ' sqlite3 "$qly" "$query")"
