#!/usr/bin/env bash
# Times the import of a Goodreads library export beside our own comma-delimited import of the same
# books, in the same run, with hyperfine: a generated collection is written as our CSV and as a
# Goodreads export (its 24 columns, ISBNs guarded as ="...", shelves, ratings, reviews with commas,
# quotation marks and line breaks), and each is imported into a new collection. Prints min/median/max
# of each side and the ratio of the medians (Goodreads / our CSV). Each side runs RUNS times
# (default 10, at least 5).
#
# Usage: bench/goodreads_bench.sh [BOOKS]     (default 20000; BUILD=dir selects the build folder)
set -euo pipefail

books=${1:-20000}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
# shellcheck source=bench/hyperfine_pair.sh
. "$root/bench/hyperfine_pair.sh"
cmake --build "$build" --target make_collection quillery-cli >/dev/null
gen=$build/bench/make_collection
cli=$build/src/cli/quillery-cli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$gen" "$books" books.csv >/dev/null

# The same books as a Goodreads export: the header record of our file is left out.
python3 - books.csv goodreads.csv <<'PY'
import csv, sys
shelves = ["to-read", "read", "currently-reading"]
with open(sys.argv[1], newline="", encoding="utf-8") as src, \
        open(sys.argv[2], "w", newline="", encoding="utf-8") as out:
    w = csv.writer(out, lineterminator="\n")
    w.writerow(["Book Id", "Title", "Author", "Author l-f", "Additional Authors", "ISBN", "ISBN13",
                "My Rating", "Average Rating", "Publisher", "Binding", "Number of Pages",
                "Year Published", "Original Publication Year", "Date Read", "Date Added",
                "Bookshelves", "Bookshelves with positions", "Exclusive Shelf", "My Review",
                "Spoiler", "Private Notes", "Read Count", "Owned Copies"])
    for n, r in enumerate(csv.reader(src)):
        if n == 0:
            continue
        title, category, author, isbn, publisher = r[0], r[5], r[6], r[12], r[16]
        last, _, first = author.partition(", ")
        shelf = shelves[n % 3]
        w.writerow([n, title, (first + " " + last).strip(), author, "Ann Other" if n % 4 == 0 else "",
                    '=""', '="%s"' % isbn if isbn else '=""', n % 6, "3.%02d" % (n % 100), publisher,
                    "Paperback", r[9], r[14], r[13], "2021/03/%02d" % (n % 28 + 1), "2020/11/02",
                    "%s, %s" % (category, "favourites") if category else "", "", shelf,
                    r[33] or 'Read it, "twice", and again.\nA second line.', "", "", 1, 1])
PY

ours="$cli import books.csv --to ours.qly --force --quiet"
goodreads="$cli import goodreads.csv --from goodreads --to goodreads.qly --force --quiet"
$goodreads | tail -1

size=$(awk -v s="$(stat -c %s goodreads.csv)" 'BEGIN { printf "%.1f", s / 1048576 }')
echo "books: $books; Goodreads export $size MiB; $runs runs of each"
compare_header
compare "Goodreads import (our CSV import)" "$goodreads" "$ours"
