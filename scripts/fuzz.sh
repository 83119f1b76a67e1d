#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (ASan and UBSan) and runs each of them:
#   bash scripts/fuzz.sh [SECONDS]   searches for SECONDS (default 60) per target, from its seed corpus
#   bash scripts/fuzz.sh regress     runs every input of each seed corpus once, as CI does
# Fails on the first finding (a crash, a hang, a leak, undefined behaviour, a broken promise of the
# target); the input that found it is kept in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-60}"
if [ "$mode" != "regress" ] && ! [[ "$mode" =~ ^[0-9]+$ ]]; then
  echo "usage: bash scripts/fuzz.sh [SECONDS|regress]" >&2
  exit 2
fi
bash scripts/install-test-deps.sh
cmake --preset fuzz >/dev/null
targets=()
for src in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build --preset fuzz --target "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
findings=build-fuzz/findings
mkdir -p "$findings"
status=0
for t in "${targets[@]}"; do
  bin="build-fuzz/tests/fuzz/$t"
  seeds="tests/fuzz/corpus/$t"
  log="build-fuzz/$t.log"
  if [ ! -d "$seeds" ]; then
    echo "$t: no seed corpus in $seeds" >&2
    status=1
    continue
  fi
  if [ "$mode" = "regress" ]; then
    mapfile -t inputs < <(find "$seeds" -type f | sort)
    if "$bin" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/$t-" "${inputs[@]}" >"$log" 2>&1; then
      echo "$t: ${#inputs[@]} inputs, no finding"
    else
      echo "$t: FINDING (see $log)"
      tail -30 "$log"
      status=1
    fi
  else
    work="build-fuzz/corpus/$t"
    mkdir -p "$work"
    if "$bin" -max_total_time="$mode" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/$t-" "$work" "$seeds" >"$log" 2>&1; then
      runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 executions in \2 s/p' "$log" | tail -1)
      echo "$t: ${runs:-done}, no finding"
    else
      echo "$t: FINDING (see $log)"
      tail -40 "$log"
      status=1
    fi
  fi
done
exit $status
