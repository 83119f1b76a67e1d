#!/usr/bin/env bash
# Retakes the pictures of docs/ from the real windows on a virtual X display, with a made-up
# collection of 200 books: the catalogue window in its normal and large layouts, the notes page,
# the report preview as a grid of pages and as one zoomed page, a label sheet in the preview, and the
# window of the import from another catalogue.
# Usage: bash scripts/screenshots.sh [BUILD_DIR]  (default build-ci; WM=twm runs a window manager,
# SCREEN=1024x768 another screen size).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-ci}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$build/bench/make_collection" 200 "$tmp/books.csv" "$tmp/books.qly" >/dev/null
# twm places new windows where the program asks instead of waiting for a click.
printf 'RandomPlacement\nUsePPosition "on"\n' >"$tmp/twmrc"
export TWMRC=$tmp/twmrc
xvfb-run -a -s "-screen 0 ${SCREEN:-1600x1000}x24" bash -c '
    if [ "${WM:-}" = twm ]; then twm -f "$TWMRC" >/dev/null 2>&1 & sleep 1;
    elif [ -n "${WM:-}" ]; then "$WM" >/dev/null 2>&1 & sleep 1; fi
    QT_QPA_PLATFORM=xcb QUILLERY_SHOTS="$1" QUILLERY_SHOT_COLLECTION="$2" \
        "$3/tests/catalogue/test_catalogue" --gtest_also_run_disabled_tests \
        --gtest_filter="*DISABLED_Screenshots:*DISABLED_PreviewScreenshots:*DISABLED_ImportScreenshot"' _ "${SHOTS:-$root/docs}" "$tmp/books.qly" "$build"
