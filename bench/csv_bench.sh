#!/usr/bin/env bash
# Times our comma-delimited import and export of a generated collection beside the sqlite3 shell
# doing the same work in the same run, with hyperfine: .import of the same file into a new file with
# a table of the same 35 columns followed by the same indexes as our keys (ours builds the whole
# collection beside its target and renames it over; the shell's file is removed first), and -csv
# output of that table. Prints min/median/max of each side and the ratio of the medians (ours /
# shell; below 1 means we are faster). Each side runs RUNS times (default 10, at least 5).
#
# Usage: bench/csv_bench.sh [BOOKS]     (default 100000; BUILD=dir selects the build folder)
set -euo pipefail

books=${1:-100000}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
# shellcheck source=bench/hyperfine_pair.sh
. "$root/bench/hyperfine_pair.sh"
command -v sqlite3 >/dev/null || { echo "csv_bench: the sqlite3 shell is not installed" >&2; exit 1; }
cmake --build "$build" --target make_collection quillery-cli >/dev/null
gen=$build/bench/make_collection
cli=$build/src/cli/quillery-cli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$gen" "$books" books.csv

our_import="$cli import books.csv --to ours.qly --force"
our_export="$cli export ours.qly --to ours.csv --force"

# The shell's table and indexes are taken from a collection of ours, so both sides build the same.
$our_import >/dev/null
columns=$(sqlite3 ours.qly "SELECT group_concat('\"' || name || '\" ' || type, ', ')
                            FROM pragma_table_info('records') WHERE name <> 'pointer'")
sqlite3 ours.qly "SELECT sql || ';' FROM sqlite_schema
                  WHERE type = 'index' AND tbl_name = 'records' AND sql IS NOT NULL" |
    sed 's/, pointer)/)/' >indexes.sql
index_count=$(wc -l <indexes.sql)
{
    echo "rm -f shell.db"
    printf 'sqlite3 shell.db %q %q %q\n' "CREATE TABLE records ($columns);" ".import --csv books.csv records" \
        ".read indexes.sql"
} >shell_import.sh
shell_import="bash shell_import.sh"
shell_export="sqlite3 -csv shell.db 'SELECT * FROM records'"

size=$(awk -v s="$(stat -c %s books.csv)" 'BEGIN { printf "%.1f", s / 1048576 }')
echo "books: $books plus the header record; CSV $size MiB; $index_count indexes; $runs runs of each"
compare_header
compare "import (sqlite3 shell .import)" "$our_import" "$shell_import"
compare "export (sqlite3 shell -csv)" "$our_export" "$shell_export"

[ "$(sqlite3 shell.db 'SELECT count(*) FROM records')" = "$((books + 1))" ] ||
    { echo "csv_bench: the shell imported a different number of rows" >&2; exit 1; }
cmp -s ours.csv books.csv || { echo "csv_bench: our export differs from the generated file" >&2; exit 1; }
