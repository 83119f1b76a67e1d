#!/usr/bin/env bash
# The title short report beside groff: `quillery-cli report title` over a generated collection of
# 100,000 books into a PDF, timed with hyperfine against `groff -ms -Tpdf` setting the same listing
# (title and author of every book, one line each, a page number on every page) in the same run.
# Prints both in pages per second with their CPU time beside, and the peak memory of our run.
#
# Usage: bench/report_vs_groff.sh [BUILD_DIR] [BOOKS]   (defaults: build, 100000)
set -euo pipefail
build=${1:-build}
books=${2:-100000}
cli="$build/src/cli/quillery-cli"
gen="$build/bench/make_collection"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
qly="$work/shelf.qly"
csv="$work/shelf.csv"
export XDG_CONFIG_HOME="$work/config"  # the default captions

"$gen" "$books" "$csv" "$qly" >/dev/null
# The same listing for groff: the live books with a title, in title order, title and author.
python3 - "$csv" "$work/listing.ms" <<'PY'
import csv, sys
rows = []
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    for r in csv.reader(f):
        if len(r) < 7 or not r[0].strip():
            continue
        rows.append((r[0].strip(), r[6].strip()))
rows.sort(key=lambda t: t[0].lower())
def esc(s):
    s = s.replace('\\', '\\e')
    return ("\\&" + s) if s[:1] in ".'" else s
with open(sys.argv[2], 'w', encoding='utf-8') as out:
    out.write('.nr PS 8\n.nr VS 10.5\n.nr PO 1i\n.nr LL 6i\n.ds CH\n.ds CF Page %\n.TL\nBooks sorted by Title\n.LP\n.nf\n.ta 3.3i\n')
    for t, a in rows:
        out.write(esc(t[:45]) + '\t' + esc(a[:35]) + '\n')
PY

hyperfine --output=pipe --warmup 1 --runs 5 --export-json "$work/times.json" \
    -n quillery "$cli report title $qly --pdf $work/ours.pdf" \
    -n groff "groff -ms -Tpdf -P-pletter $work/listing.ms > $work/groff.pdf" >/dev/null

ours_pages=$(pdfinfo "$work/ours.pdf" | awk '/^Pages:/ { print $2 }')
groff_pages=$(pdfinfo "$work/groff.pdf" | awk '/^Pages:/ { print $2 }')
peak_kb=$(/usr/bin/time -v "$cli" report title "$qly" --pdf "$work/ours.pdf" 2>&1 >/dev/null |
          awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }')

python3 - "$work/times.json" "$ours_pages" "$groff_pages" "$books" "$peak_kb" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
pages = {"quillery": int(sys.argv[2]), "groff": int(sys.argv[3])}
print(f"{sys.argv[4]} books; seconds over {len(data['results'][0]['times'])} runs (min / median / max)")
rate = {}
for r in data["results"]:
    n = r["command"]
    rate[n] = pages[n] / r["median"]
    print(f"{n:9s} {pages[n]:6d} pages  {r['min']:7.2f} {r['median']:7.2f} {r['max']:7.2f} s  "
          f"{rate[n]:8.0f} pages/s  CPU {r['user'] + r['system']:7.2f} s (user + system, mean)")
print(f"quillery / groff: {rate['quillery'] / rate['groff']:.2f} in pages per second")
print(f"peak memory of the quillery run: {int(sys.argv[5]) / 1024:.0f} MB")
PY
