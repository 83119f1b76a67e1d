#!/usr/bin/env bash
# Builds Quillery and starts it in the folder this script was started from (a first run opens
# "Example.qly" there, or creates "Newfile.qly" there).
set -euo pipefail
here=$(pwd)
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target quillery
cd "$here"
exec "$repo/build/src/app/quillery" "$@"
