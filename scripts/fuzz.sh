#!/usr/bin/env bash
# Builds the libFuzzer targets (Clang, ASan + UBSan) and runs each for the
# given number of seconds (default 30) from its committed seed corpus.
# Any finding (crash, sanitizer report, slow call, leak) fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for target in build/fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name="$(basename "$target")"
    seeds="fuzz/corpus/${name#fuzz_}"
    mkdir -p "$work/$name"
    echo "== $name for ${seconds}s"
    if ! ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" \
         UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
         "$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=4096 \
                   -artifact_prefix="$work/$name-" -print_final_stats=1 \
                   "$work/$name" "$seeds" >"$work/$name.log" 2>&1; then
        echo "FINDING in $name:"
        tail -60 "$work/$name.log"
        mkdir -p build/fuzz-findings && cp "$work/$name-"* build/fuzz-findings/ 2>/dev/null || true
        status=1
    else
        grep -E "stat::number_of_executed_units|stat::average_exec_per_sec" "$work/$name.log" || true
    fi
done
exit $status
