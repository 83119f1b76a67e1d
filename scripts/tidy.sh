#!/usr/bin/env bash
# Runs clang-tidy with the repository's checks (.clang-tidy) over every source file of src/.
# Fails when a check that .clang-tidy names an error fires. Needs a configured build folder
# (its compile_commands.json); pass it as the first argument (default: build-ci, else build).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-tidy >/dev/null || bash scripts/install-test-deps.sh
build="${1:-}"
if [ -z "$build" ]; then build=build-ci; [ -f build-ci/compile_commands.json ] || build=build; fi
[ -f "$build/compile_commands.json" ] || { echo "tidy: no $build/compile_commands.json; configure first" >&2; exit 2; }
jobs="$(nproc)"
git ls-files 'src/*.cpp' | xargs -P "$jobs" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null
echo "tidy: clean"
