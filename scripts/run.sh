#!/usr/bin/env bash
# Builds Quillery and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target quillery
exec ./build/src/app/quillery "$@"
