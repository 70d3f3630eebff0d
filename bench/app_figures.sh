#!/usr/bin/env bash
# The phone app's figures beside their floor, measured in one run: the cold
# start to the menu's first frame and the peak resident memory of that run,
# each against bench/minimal_window (the smallest Qt Quick Controls window,
# which quits after its first frame), and the time from a screen-changing
# tap to the first frame that shows the new screen. Run from anywhere.
#   bash bench/app_figures.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-30}"
cmake --preset default >/dev/null
cmake --build --preset default --target proporzioni proporzioni_minimal_window >/dev/null
app="$PWD/build/default/app/proporzioni"
floor="$PWD/build/default/bench/minimal_window/proporzioni_minimal_window"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A device that has been set up: the app opens on the menu.
mkdir -p "$work/config/Proporzioni"
printf '[General]\nlingua=Italiano\nconsenso=Nega\n' >"$work/config/Proporzioni/proporzioni.ini"
: >"$work/empty.txt"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="proporzioni.*.info=false"

# Each run is one whole process, the app's and the floor's in turn, so a
# drift of the machine's speed moves both; the ratios are taken pair by
# pair. Peak memory is the process's maximum resident set (what time -v
# reports).
echo "== cold start to the first frame and peak memory ($runs runs each, in turn)"
cat >"$work/pairs.py" <<'PY'
import os, statistics, subprocess, sys, time

runs, app, script, floor = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]


def once(argv):
    start = time.monotonic()
    child = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"{argv[0]} failed")
    return time.monotonic() - start, usage.ru_maxrss / 1024


def pair():
    return once([app, "--script", script]), once([floor])


for _ in range(3):
    pair()
pairs = [pair() for _ in range(runs)]
for what, i, unit, scale in (("start", 0, "ms", 1000), ("peak ", 1, "MiB", 1)):
    a = statistics.median(p[0][i] for p in pairs) * scale
    f = statistics.median(p[1][i] for p in pairs) * scale
    ratio = statistics.median(p[0][i] / p[1][i] for p in pairs)
    print(f"{what}  app {a:6.1f} {unit}, floor {f:6.1f} {unit}, ratio {ratio:.3f}")
PY
python3 "$work/pairs.py" "$runs" "$app" "$work/empty.txt" "$floor"

# Qt's offscreen platform waits QT_QPA_UPDATE_IDLE_TIME (5 ms by default)
# before it draws a requested frame: without the wait the figure is the
# app's own, from the press to the first frame whose scene holds the screen
# the tap opened.
echo "== a screen-changing tap to the new screen's first frame"
cycle="tap risolutore|tap classica|tap slot_a|tap indietro|tap indietro|tap indietro|tap teoria|tap classica|tap indietro|tap indietro"
for _ in $(seq 20); do tr '|' '\n' <<<"$cycle" | sed 's/$/\ndump/'; done >"$work/taps.txt"
QT_QPA_UPDATE_IDLE_TIME=0 "$app" --script "$work/taps.txt" --dump "$work/taps.jsonl"
python3 - "$work/taps.jsonl" <<'PY'
import json, statistics, sys
ms = [json.loads(line)["tap_ms"] for line in open(sys.argv[1])]
print(f"{len(ms)} taps: median {statistics.median(ms):.2f} ms, worst {max(ms):.2f} ms")
PY
