#!/usr/bin/env bash
# Library filing beside the order of character codes on the same collection, in the same run: the
# catalogue's opening (`catalogue_once open`), the opening and then the switch to author order
# (`--switch`), and the short report sorted by title into a PDF (`quillery-cli report title`), each
# with `--filing library` (ours) against the same with the default order (reference). Runs under
# the caller's locale; LC_ALL=C gives the root collation with the English articles. The first
# opening in library filing (the warm-up run) makes the sort keys and keeps them in the collection;
# every timed run after it reads them. Then, for the record: the first opening of a collection that
# has no keys yet (a copy made anew each run, which both sides pay for), which makes and writes
# them; and the import of the generated books into a new collection with the setting at library
# filing against the default (reference): an import keeps no keys, the first opening makes them.
# And titles that take their language from Custom1 against library filing without a language field:
# the opening (its keys kept for that filing) and quillery-cli list on keys kept without the field.
#
# Usage: bench/filing_bench.sh [BUILD_DIR] [BOOKS]   (defaults: build, 100000; RUNS=n, default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
books=${2:-100000}
source "$root/bench/hyperfine_pair.sh"
generated_shelf catalogue_once quillery-cli-qt
once="$build/bench/catalogue_once"
pdf="$work/title.pdf"
plain="$work/plain.qly"  # as made, before any opening kept keys in it
cp "$qly" "$plain"

compare_header
compare "opening" "$(printf '%q ' "$once" open "$qly" --library)" "$(printf '%q ' "$once" open "$qly")"
compare "opening, switch to author order" "$(printf '%q ' "$once" open "$qly" --library --switch)" \
    "$(printf '%q ' "$once" open "$qly" --switch)"
compare "quillery-cli list" "$(printf '%q ' "$cli" list "$qly" --filing library)" \
    "$(printf '%q ' "$cli" list "$qly" --filing codes)"
# Titles that take their language from a field (Custom1 holds "Signed" in about one book of seven,
# a value naming no language), against library filing without one: the opening, on a copy of its
# own that keeps the keys of that filing; and quillery-cli list on the collection whose kept keys
# are those without the field, which therefore makes every key.
languages="$work/languages.qly"
cp "$plain" "$languages"
compare "opening, language of titles from Custom1" \
    "$(printf '%q ' "$once" open "$languages" --library --language-field CUSTOM1)" \
    "$(printf '%q ' "$once" open "$qly" --library)"
compare "quillery-cli list, language from Custom1" \
    "$(printf '%q ' "$cli" list "$qly" --filing library --language-field custom1)" \
    "$(printf '%q ' "$cli" list "$qly" --filing library)"
compare "report sorted by title" \
    "$(printf '%q ' "$cli" report title "$qly" --pdf "$pdf" --quiet --filing library)" \
    "$(printf '%q ' "$cli" report title "$qly" --pdf "$pdf" --quiet --filing codes)"
first="$work/first.qly"
compare "first opening, keys made and kept" \
    "sh -c $(printf '%q' "cp '$plain' '$first' && '$once' open '$first' --library")" \
    "sh -c $(printf '%q' "cp '$plain' '$first' && '$once' open '$first'")"
for order in library codes; do
    mkdir -p "$work/config-$order/quillery"
    printf '[Filing]\nOrder=%s\n' "$order" >"$work/config-$order/quillery/quillery.ini"
done
compare "import into a new collection" \
    "$(printf '%q ' env XDG_CONFIG_HOME="$work/config-library" "$cli" import "$work/generated.csv" --to \
        "$work/imported.qly" --force --quiet)" \
    "$(printf '%q ' env XDG_CONFIG_HOME="$work/config-codes" "$cli" import "$work/generated.csv" --to \
        "$work/imported.qly" --force --quiet)"
