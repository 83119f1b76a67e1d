#!/usr/bin/env bash
# Retakes the pictures of docs/ from the real windows on a virtual X display, with a made-up
# collection of 200 books: the catalogue window in its normal and large layouts, in German (with the
# custom report's options) and on a dark theme, the notes page, the list of sixty books in six
# languages in library filing, the report preview as a grid of pages and as one zoomed page, a label
# sheet in the preview, and the window of the import from another catalogue; then the first sheet
# of address (5160) and diskette (5196) labels of books with long titles, as quillery-cli prints
# them, with the edges of the stock's labels drawn in; and the print dialog (on a print server of
# the test's own, which needs root).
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
        --gtest_filter="*DISABLED_Screenshots:*DISABLED_PreviewScreenshots:*DISABLED_ImportScreenshot:*DISABLED_FilingScreenshot"' _ "${SHOTS:-$root/docs}" "$tmp/books.qly" "$build"

# Label sheets of long titles, authors and locations. Per stock: number, label width and height,
# labels across and down, first label's corner, pitch (thousandths of an inch).
python3 - "$tmp/long.csv" <<'PY'
import sys
titles = ["Wuthering Heights: Wanderings Through the Wild West Riding of Yorkshire",
          "Élégie pour Œdipe à Wrocław: Wspomnienia z Wędrówek po Wielkopolsce",
          "The Worldly Wisdom of Wilhelm Wackernagel, Writ Whole With Woodcuts", "Persuasion",
          "Waverley; or, 'Tis Sixty Years Since: A Waverley Novel in Two Volumes",
          "Wa We Wi Wo Wu Wy Wá Wé Wí Wó Wú Wý Wä Wë Wï Wö Wü Wÿ Wå Wø Wœ Wæ Ww",
          "Middlemarch: A Study of Provincial Life",
          "Wives and Daughters: An Every-Day Story by Elizabeth Gaskell",
          "Die Wahlverwandtschaften: Ein Roman in zwei Teilen von Goethe"]
authors = ["Wilhelmina Wáwrzyniec-Wędrowska von Württemberg-Hohenzollern-Sigmaringen",
           "Jane Austen", "Walter Scott", "George Eliot"]
places = ["West Wing, Wall of Windows, Bookcase W, Shelf 7, behind the Würzburg atlases",
          "Study, shelf 2", "Wohnzimmer, Westwand, Wandregal über dem Wäschekorb, ganz oben"]
def record(title="", author="", place="", length=""):
    q = lambda t: '"' + t.replace('"', '""') + '"'
    texts = [q(title), '""', "0.00", '""', '""', '""', q(author), '""', q(place), q(length), '""',
             "0.00"] + ['""'] * 11 + ["0"] * 5 + ['""'] * 4 + ["0", '""', '""']
    return ",".join(texts) + "\r\n"
with open(sys.argv[1], "w", newline="") as f:
    f.write(record())
    for i in range(36):
        f.write(record(titles[i % 9], authors[i % 4], places[i % 3], "199 pages long"))
PY
"$build/src/cli/quillery-cli" import "$tmp/long.csv" --to "$tmp/long.qly" --force --quiet
for stock in "5160 2625 1000 3 10 156 500 2781 1000" "5196 2750 2750 3 3 125 500 2750 3000"; do
    read -r n w h across down x y px py <<<"$stock"
    "$build/src/cli/quillery-cli" report "labels-$n" "$tmp/long.qly" --pdf "$tmp/$n.pdf" --to 1 --quiet
    pdftoppm -png -r 80 -f 1 -l 1 "$tmp/$n.pdf" "$tmp/$n"
    edges=$(python3 -c "import sys; w,h,a,d,x,y,px,py = map(float, sys.argv[1:]); print(' '.join(
        f'rectangle {round((x+c*px)*.08)},{round((y+r*py)*.08)} {round((x+c*px+w)*.08)},{round((y+r*py+h)*.08)}'
        for r in range(int(d)) for c in range(int(a))))" "$w" "$h" "$across" "$down" "$x" "$y" "$px" "$py")
    gm convert "$tmp/$n-1.png" -fill none -stroke '#8fa8c8' -draw "$edges" -bordercolor '#444' -border 1 \
        "${SHOTS:-$root/docs}/label-sheet-$n.png"
done
xvfb-run -a -s "-screen 0 ${SCREEN:-1600x1000}x24" env QT_QPA_PLATFORM=xcb QUILLERY_SHOTS="${SHOTS:-$root/docs}" \
    "$build/tests/reports/printing/test_printing" --gtest_also_run_disabled_tests \
    --gtest_filter="*DISABLED_PrintDialogScreenshot"
