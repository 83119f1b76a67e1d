#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (1280 x 1024). The X server picks a free display
# number itself and tells it back, so tests started side by side never race for the same number. It
# does not reset when its last client goes (a program ended by the test), which would refuse the
# next program started while it does.
# Usage: virtual_display.sh COMMAND [ARGS...]
set -uo pipefail
dir=$(mktemp -d)
mkfifo "$dir/number"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/number" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
if ! read -r -t 60 number <"$dir/number" || [ -z "$number" ]; then
    echo "the virtual display did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi
status=0
DISPLAY=:$number "$@" || status=$?
exit "$status"
