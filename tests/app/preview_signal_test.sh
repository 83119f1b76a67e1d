#!/usr/bin/env bash
# The window program ended from outside while a report's preview is open (SIGTERM as a logout or
# kill sends it, SIGINT as Ctrl+C in its terminal, SIGHUP as a closed terminal): it ends as the signal
# says and leaves no page folder behind. Runs the real program on a virtual X display and opens the
# preview as a user would, with the keyboard (Reports, Print Title List, Preview).
# Usage: preview_signal_test.sh QUILLERY QUILLERY-CLI
set -euo pipefail
display=$(cd "$(dirname "$0")/../support" && pwd)/virtual_display.sh
quillery=$1 cli=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config
mkdir -p "$tmp/pages"
cd "$tmp"
printf '"TITLE","AUTHOR"\n"Persuasion","Austen, Jane"\n"Middlemarch","Eliot, George"\n' > books.csv
"$cli" import books.csv --to shelf.qly --quiet >/dev/null
bash "$display" bash -c '
    quillery=$1 pages=$2
    windowNamed() { xdotool search --name "$1" 2>/dev/null | head -1; }
    waitFor() {  # a window named $1, for 30 s at most
        for _ in $(seq 300); do [ -n "$(windowNamed "$1")" ] && return 0; sleep 0.1; done
        return 1
    }
    folders() { find "$pages" -mindepth 1 -maxdepth 1 -name "quillery-pages-*" | wc -l; }
    for signal in TERM INT HUP; do
        TMPDIR=$pages "$quillery" shelf.qly 2>/dev/null &
        pid=$!
        waitFor "shelf.qly" || { echo "$signal: no catalogue window"; exit 1; }
        xdotool windowfocus --sync "$(windowNamed "shelf.qly")"
        xdotool key --clearmodifiers alt+r Down Return
        waitFor "Choose Pages to Print" || { echo "$signal: no page choice"; exit 1; }
        xdotool key Return
        waitFor "Report Preview" || { echo "$signal: no preview"; exit 1; }
        [ "$(folders)" -eq 1 ] || { echo "$signal: the preview has no page folder"; ls "$pages"; exit 1; }
        kill -s "$signal" "$pid"
        status=0
        wait "$pid" || status=$?
        [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || { echo "$signal: exit status $status"; exit 1; }
        [ "$(folders)" -eq 0 ] || { echo "$signal: page folder left:"; ls "$pages"; exit 1; }
    done' _ "$quillery" "$tmp/pages"
echo "the window ended by SIGTERM, SIGINT and SIGHUP with a preview open leaves no page folder"
