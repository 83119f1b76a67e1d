#!/usr/bin/env bash
# Times our comma-delimited import and export of a generated collection beside the sqlite3 shell
# doing the same work in the same run: .import of the same file into a table of the same 35 columns
# followed by the same indexes as our keys, and -csv output of that table. Prints both ratios
# (ours / shell; below 1 means we are faster). Each side runs RUNS times (default 3), best time kept.
#
# Usage: bench/csv_bench.sh [BOOKS]     (default 100000; BUILD=dir selects the build folder)
set -euo pipefail

books=${1:-100000}
runs=${RUNS:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
command -v sqlite3 >/dev/null || { echo "csv_bench: the sqlite3 shell is not installed" >&2; exit 1; }
cmake --build "$build" --target make_collection quillery-cli >/dev/null
gen=$build/bench/make_collection
cli=$build/src/cli/quillery-cli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

now() { date +%s.%N; }
# best_of NAME COMMAND...: runs COMMAND $runs times and keeps the shortest wall time in ${NAME}.
best_of() {
    local name=$1 best="" start end t
    shift
    for ((i = 0; i < runs; i++)); do
        start=$(now)
        "$@" >/dev/null
        end=$(now)
        t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
        if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
    done
    printf -v "$name" '%s' "$best"
}

"$gen" "$books" books.csv

our_import() { "$cli" import books.csv --to ours.qly --force; }
our_export() { "$cli" export ours.qly --to ours.csv --force; }

# The shell's table and indexes are taken from a collection of ours, so both sides build the same.
our_import >/dev/null
columns=$(sqlite3 ours.qly "SELECT group_concat('\"' || name || '\" ' || type, ', ')
                            FROM pragma_table_info('records') WHERE name <> 'pointer'")
sqlite3 ours.qly "SELECT sql || ';' FROM sqlite_schema
                  WHERE type = 'index' AND tbl_name = 'records' AND sql IS NOT NULL" |
    sed 's/, pointer)/)/' >indexes.sql
index_count=$(wc -l <indexes.sql)

shell_import() {
    rm -f shell.db
    sqlite3 shell.db "CREATE TABLE records ($columns);" ".import --csv books.csv records" ".read indexes.sql"
}
shell_export() { sqlite3 -csv shell.db "SELECT * FROM records" >shell.csv; }

best_of t_our_import our_import
best_of t_shell_import shell_import
best_of t_our_export our_export
best_of t_shell_export shell_export

[ "$(sqlite3 shell.db 'SELECT count(*) FROM records')" = "$((books + 1))" ] ||
    { echo "csv_bench: the shell imported a different number of rows" >&2; exit 1; }
cmp -s ours.csv books.csv || { echo "csv_bench: our export differs from the generated file" >&2; exit 1; }

size=$(awk -v s="$(stat -c %s books.csv)" 'BEGIN { printf "%.1f", s / 1048576 }')
echo "books: $books plus the header record; CSV $size MiB; $index_count indexes; best of $runs runs"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf 'import   quillery %7.2f s   sqlite3 shell %7.2f s   ratio %s\n' \
    "$t_our_import" "$t_shell_import" "$(ratio "$t_our_import" "$t_shell_import")"
printf 'export   quillery %7.2f s   sqlite3 shell %7.2f s   ratio %s\n' \
    "$t_our_export" "$t_shell_export" "$(ratio "$t_our_export" "$t_shell_export")"
