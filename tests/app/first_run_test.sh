#!/usr/bin/env bash
# The README's first step, bash scripts/run.sh from the checkout, on a virtual X display: it opens
# the build's copy of the example, also when the settings remember another collection, opens the
# Example.qly of the folder it is started from when there is one, and leaves no collection in the
# source tree. Usage: first_run_test.sh SOURCE-DIR BUILD-DIR QUILLERY-CLI
set -euo pipefail
display=$(cd "$(dirname "$0")/../support" && pwd)/virtual_display.sh
src=$1 build=$2 cli=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config BUILD=$build
before=$(git -C "$src" status --porcelain --untracked-files=all -- '*.qly' '*.QLY' 2>/dev/null || true)

# Starts run.sh in folder $1 and waits for a window titled with collection $2.
opens() {
    (cd "$1" && bash "$display" bash -c '
        bash "$1/scripts/run.sh" >/dev/null 2>&1 &
        pid=$!
        for _ in $(seq 600); do
            if xwininfo -root -tree | grep -qF "($2)\""; then
                kill "$pid"
                exit 0
            fi
            sleep 0.1
        done
        echo "no window titled with ($2) after 60 s:"
        xwininfo -root -tree | grep -F "\"" || true
        kill "$pid"
        exit 1' _ "$src" "$2")
}

opens "$src" "$build/run/Example.qly"
# A later run opens the example again, whatever the settings remember.
"$cli" create "$tmp/Other.qly" >/dev/null
mkdir -p "$XDG_CONFIG_HOME/quillery"
printf '[CurrentFile]\nCinelogFile=%s\n' "$tmp/Other.qly" >"$XDG_CONFIG_HOME/quillery/quillery.ini"
opens "$src" "$build/run/Example.qly"
# From a folder holding an Example.qly, that one.
mkdir "$tmp/Books"
cp "$build/examples/Example.qly" "$tmp/Books/"
opens "$tmp/Books" "$tmp/Books/Example.qly"

after=$(git -C "$src" status --porcelain --untracked-files=all -- '*.qly' '*.QLY' 2>/dev/null || true)
[ "$after" = "$before" ] || { echo "collections left in the source tree:"; echo "$after"; exit 1; }
echo "run.sh opens the example on every run and leaves the source tree alone"
