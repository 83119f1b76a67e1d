#!/usr/bin/env bash
# Builds Quillery (and the example collection, build/examples/Example.qly) and starts it in the
# folder this script was started from (a first run opens "Example.qly" there, or creates
# "Newfile.qly" there). Arguments go to the program: scripts/run.sh FILE.qly opens that collection.
set -euo pipefail
here=$(pwd)
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target quillery example
cd "$here"
exec "$repo/build/src/app/quillery" "$@"
