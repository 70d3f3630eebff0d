#!/usr/bin/env bash
# Each solve beside its PARI/GP twin: the benchmark pairs of bench_solve.cpp
# run in one process, repetitions of all of them interleaved at random so a
# drift of the machine's speed moves both sides of a pair, and the ratio of
# the pair's medians. Run from anywhere.
#   bash bench/solve_ratios.sh [REPETITIONS] [FILTER]
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions="${1:-30}"
filter="${2:-Solve}"
cmake --preset default >/dev/null
cmake --build --preset default --target proporzioni_bench >/dev/null
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
build/default/bench/proporzioni_bench --benchmark_filter="$filter" \
    --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.05 --benchmark_format=json >"$out" 2>/dev/null
python3 - "$out" <<'PY'
import json, statistics, sys
from collections import defaultdict

runs = defaultdict(list)
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") == "iteration" and not b.get("error_occurred"):
        runs[b["run_name"]].append(b["real_time"])
cases = sorted({name.rsplit("/", 1)[0] for name in runs})
print(f"{'solve':32} {'ours ns':>9} {'pari ns':>9} {'ours/pari':>9}")
for case in cases:
    ours, pari = runs.get(case + "/ours"), runs.get(case + "/pari")
    if not ours or not pari:
        print(f"{case:32} (a side is missing or failed)")
        continue
    m_ours, m_pari = statistics.median(ours), statistics.median(pari)
    print(f"{case:32} {m_ours:9.0f} {m_pari:9.0f} {m_ours / m_pari:9.2f}")
PY
