#!/usr/bin/env bash
# Builds Quillery (and the example collection) and starts it. With no arguments it opens the
# "Example.qly" of the folder it was started from when there is one, else the build's own copy of
# the example, build/run/Example.qly, made on the first run and kept with its changes afterwards,
# whatever an earlier run remembered; nothing is written into the source tree. Arguments go to the
# program: scripts/run.sh FILE.qly opens that collection. BUILD=DIR starts the program of another,
# configured build folder (build-asan, ...).
set -euo pipefail
here=$(pwd)
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"
bash scripts/install-deps.sh
if [ -z "${BUILD:-}" ]; then
  build="$repo/build"
  cmake --preset default >/dev/null
else
  build="$(cd "$BUILD" && pwd)"
fi
cmake --build "$build" --target quillery example translations
cd "$here"
if [ $# -eq 0 ]; then
  if [ -f Example.qly ]; then
    set -- "$here/Example.qly"
  else
    mkdir -p "$build/run"
    [ -f "$build/run/Example.qly" ] || cp "$build/examples/Example.qly" "$build/run/Example.qly"
    set -- "$build/run/Example.qly"
  fi
fi
exec "$build/src/app/quillery" "$@"
