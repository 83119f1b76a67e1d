#!/usr/bin/env bash
# The program started as a file manager starts it, "quillery FILE.qly", on a virtual X display: the
# catalogue window comes up with that collection in its title, and the settings file remembers it
# by its whole path. Usage: named_start_test.sh QUILLERY QUILLERY-CLI
set -euo pipefail
display=$(cd "$(dirname "$0")/../support" && pwd)/virtual_display.sh
quillery=$1 cli=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config
cd "$tmp"
"$cli" create "My Books.qly" >/dev/null
bash "$display" bash -c '
    "$1" "My Books.qly" 2>/dev/null &
    pid=$!
    for _ in $(seq 600); do
        # The title shows as the opening begins; the settings are written once it has opened.
        if xwininfo -root -tree | grep -qF "($2)\"" &&
           grep -qxF "CinelogFile=$2" "$XDG_CONFIG_HOME/quillery/quillery.ini" 2>/dev/null; then
            kill "$pid"
            exit 0
        fi
        sleep 0.1
    done
    echo "no window titled with ($2), or no settings naming it, after 60 s:"
    xwininfo -root -tree | grep -F "\"" || true
    kill "$pid"
    exit 1' _ "$quillery" "$tmp/My Books.qly"
grep -qxF "CinelogFile=$tmp/My Books.qly" "$XDG_CONFIG_HOME/quillery/quillery.ini" ||
    { echo "settings do not name $tmp/My Books.qly:"; cat "$XDG_CONFIG_HOME/quillery/quillery.ini"; exit 1; }
# Two files, or an option of neither the program nor the toolkit, are refused with the usage.
for args in "a.qly b.qly" "--bogus"; do
    set +e
    out=$(QT_QPA_PLATFORM=offscreen "$quillery" $args 2>&1)
    status=$?
    set -e
    [ "$status" -eq 2 ] || { echo "quillery $args: status $status"; exit 1; }
    grep -q "^Usage: quillery \[FILE.qly\]" <<<"$out" || { echo "quillery $args: $out"; exit 1; }
done
# Without any display: --help and --version answer, a wrong option is refused with the usage.
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quillery" "$@" 2>&1; }
set +e
help=$(nodisplay --help); help_status=$?
version=$(nodisplay --version); version_status=$?
bogus=$(nodisplay --bogus); bogus_status=$?
set -e
[ "$help_status" -eq 0 ] && grep -q "^Usage: quillery \[FILE.qly\]" <<<"$help" ||
    { echo "quillery --help without a display: status $help_status: $help"; exit 1; }
[ "$version_status" -eq 0 ] && grep -q "^quillery [0-9]" <<<"$version" && grep -q "GNU GPL version 3 or later" <<<"$version" ||
    { echo "quillery --version without a display: status $version_status: $version"; exit 1; }
[ "$bogus_status" -eq 2 ] && grep -q "^Usage: quillery \[FILE.qly\]" <<<"$bogus" ||
    { echo "quillery --bogus without a display: status $bogus_status: $bogus"; exit 1; }
echo "window titled with the named collection; settings remember it"
