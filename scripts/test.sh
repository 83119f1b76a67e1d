#!/usr/bin/env bash
# Builds Quillery and runs every test. Pass "asan" to run the suite under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
[ "${CI:-}" = "true" ] && [ "$preset" = "default" ] && preset="ci"
bash scripts/install-test-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
