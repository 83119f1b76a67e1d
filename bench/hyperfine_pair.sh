# Sourced by the comparison scripts: times one of our commands beside a reference doing the same
# work in the same run, with hyperfine (each command's output piped to hyperfine and dropped, so
# neither side can stop early as it may when its output goes to /dev/null).
#
# compare LABEL OURS REFERENCE: runs both $RUNS times (default 10, at least 5) after one warm-up run
# of each, taking turns (ours, the reference, ours, ...) so that a machine that slows down or speeds
# up over the series weighs on both sides alike, and prints one line: min, median and max of each
# side's wall time in milliseconds, the ratio of the medians (ours / reference; below 1 means we
# are faster), then each side's CPU time (user + system, the mean over the runs, as hyperfine
# measures it) and the ratio of those: a side that uses several threads can be quicker on the
# clock while it costs the machine more. OURS and REFERENCE are command lines as hyperfine takes
# them (words split as a shell would, no shell started). A script whose commands end with a
# failing status on purpose (a search that finds nothing) sets allow_failure=1.

runs=${RUNS:-10}
[ "$runs" -ge 5 ] || { echo "RUNS must be at least 5" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is not installed (scripts/install-test-deps.sh)" >&2; exit 1; }

compare_header() {
    printf '%-34s %26s %26s %7s %20s %7s\n' "" "ours min/median/max ms" "reference min/median/max" "ratio" \
        "CPU ms ours / ref" "ratio"
}

compare() {
    local label=$1 ours=$2 reference=$3 json log i
    json=$(mktemp)
    log=$(mktemp)
    # hyperfine's own warnings (outliers on a busy machine) are kept back unless it fails. Each of
    # its commands runs once, the two sides given in turn $runs times over.
    local flags=(--output=pipe -N --style=none --runs 1) turns=()
    [ "${allow_failure:-0}" = 1 ] && flags+=(--ignore-failure)
    for ((i = 0; i < runs; i++)); do turns+=("$ours" "$reference"); done
    if ! hyperfine "${flags[@]}" "$ours" "$reference" >"$log" 2>&1 ||
        ! hyperfine "${flags[@]}" --export-json "$json" "${turns[@]}" >"$log" 2>&1; then
        cat "$log" >&2
        exit 1
    fi
    python3 - "$label" "$json" <<'PY'
import json, statistics, sys
label, path = sys.argv[1], sys.argv[2]
results = json.load(open(path))["results"]
def side(turns):
    times = sorted(t * 1e3 for r in turns for t in r["times"])
    cpu = statistics.mean((r["user"] + r["system"]) * 1e3 for r in turns)
    return times, cpu
(ours, ours_cpu), (ref, ref_cpu) = side(results[0::2]), side(results[1::2])
def spread(times):
    return "%7.1f %7.1f %7.1f" % (times[0], statistics.median(times), times[-1])
print("%-34s %26s %26s %7.2f %9.1f /%9.1f %7.2f" % (label, spread(ours), spread(ref),
      statistics.median(ours) / statistics.median(ref), ours_cpu, ref_cpu, ours_cpu / max(ref_cpu, 1e-3)))
PY
    rm -f "$json" "$log"
}

# generated_shelf TARGET...: builds make_collection, quillery-cli and the TARGETs in $build, makes a
# scratch folder $work (removed at exit) and a collection $qly of $books made-up books in it, and
# says its size; $cli is the built quillery-cli.
generated_shelf() {
    command -v sqlite3 >/dev/null || { echo "the sqlite3 shell is not installed" >&2; exit 1; }
    cmake --build "$build" --target make_collection quillery-cli "$@" >/dev/null
    cli="$build/src/cli/quillery-cli"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    qly="$work/shelf.qly"
    "$build/bench/make_collection" "$books" "$work/generated.csv" "$qly" >/dev/null
    echo "books: $books; file $(awk -v s="$(stat -c %s "$qly")" 'BEGIN { printf "%.1f", s / 1048576 }') MiB; $runs runs each"
}
