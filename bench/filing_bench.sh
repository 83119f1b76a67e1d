#!/usr/bin/env bash
# Library filing beside the order of character codes on the same collection, in the same run: the
# catalogue's opening (`catalogue_once open`), the opening and then the switch to author order
# (`--switch`), and the short report sorted by title into a PDF (`quillery-cli report title`), each
# with `--filing library` (ours) against the same with the default order (reference). Runs under
# the caller's locale; LC_ALL=C gives the root collation with the English articles. The first
# opening in library filing (the warm-up run) makes the sort keys and keeps them in the collection;
# every timed run reads them.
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

compare_header
compare "opening" "$(printf '%q ' "$once" open "$qly" --library)" "$(printf '%q ' "$once" open "$qly")"
compare "opening, switch to author order" "$(printf '%q ' "$once" open "$qly" --library --switch)" \
    "$(printf '%q ' "$once" open "$qly" --switch)"
compare "quillery-cli list" "$(printf '%q ' "$cli" list "$qly" --filing library)" \
    "$(printf '%q ' "$cli" list "$qly" --filing codes)"
compare "report sorted by title" \
    "$(printf '%q ' "$cli" report title "$qly" --pdf "$pdf" --quiet --filing library)" \
    "$(printf '%q ' "$cli" report title "$qly" --pdf "$pdf" --quiet --filing codes)"
