#!/usr/bin/env bash
# The phone app's figures beside their floor, measured in one run: the cold
# start to the menu's first frame and the peak resident memory of that run,
# each against bench/floor_window (the least a Qt Quick app can be: one
# rectangle and one text, no Qt Quick Controls, quitting after its first
# frame), offscreen and in a window under Xvfb; and the time from a
# screen-changing tap to the first frame that shows the new screen. Run from
# anywhere.
#   bash bench/app_figures.sh [RUNS]
# PROPORZIONI_BEFORE_APP=path/to/proporzioni adds another build of the app
# (say, the one before a change) to the same runs, in turn with the others.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-30}"
cmake --preset default >/dev/null
cmake --build --preset default --target proporzioni proporzioni_floor_window \
    proporzioni_first_swap >/dev/null
app="$PWD/build/default/app/proporzioni"
floor="$PWD/build/default/bench/floor_window/proporzioni_floor_window"
first_swap="$PWD/build/default/bench/first_swap/libproporzioni_first_swap.so"
before="${PROPORZIONI_BEFORE_APP:-}"

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
# A device that has been set up: the app opens on the menu.
source bench/set_up_device.sh

# Each run is one whole process, the app's and the floor's in turn, so a
# drift of the machine's speed moves both; the ratios are taken pair by
# pair. Peak memory is the process's maximum resident set (what time -v
# reports). Offscreen, an empty script ends the app after its first frame
# and the floor quits after its own. In the window, on the X server, both
# are ended at their first buffer swap by the same preloaded library.
cat >"$work/pairs.py" <<'PY'
import os, random, statistics, subprocess, sys, time

runs, mode, first_swap, script, floor, *apps = sys.argv[1:]
runs = int(runs)


def command(binary, is_app):
    if mode == "offscreen":
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        return ([binary, "--script", script] if is_app else [binary]), env
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", LD_PRELOAD=first_swap)
    return [binary], env


def once(binary, is_app):
    argv, env = command(binary, is_app)
    start = time.monotonic()
    child = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"{binary} failed ({mode})")
    return time.monotonic() - start, usage.ru_maxrss / 1024


# The order within a turn is drawn anew each time: none of the programs
# always runs right after another one.
def turn():
    order = list(range(len(apps) + 1))
    random.shuffle(order)
    results = {}
    for k in order:
        results[k] = once(apps[k], True) if k < len(apps) else once(floor, False)
    return [results[k] for k in range(len(apps) + 1)]


for _ in range(3):
    turn()
turns = [turn() for _ in range(runs)]
names = ["app"] if len(apps) == 1 else ["before", "app"]
for what, i, unit, scale in (("start", 0, "ms", 1000), ("peak ", 1, "MiB", 1)):
    f = statistics.median(t[-1][i] for t in turns) * scale
    for k, name in enumerate(names):
        a = statistics.median(t[k][i] for t in turns) * scale
        ratio = statistics.median(t[k][i] / t[-1][i] for t in turns)
        print(f"{mode:9} {what} {name:6} {a:6.1f} {unit}, floor {f:6.1f} {unit}, "
              f"ratio {ratio:.3f}")
PY
apps=()
if [ -n "$before" ]; then apps+=("$before"); fi
apps+=("$app")

# The order the link lays out the start in (app/start_order.txt) goes stale
# as the code it names changes (the QML's compiled bindings are named by
# their place in their file): said here, beside the figures it moves.
stale="$(nm "$app" | awk '{ print $NF }' | sort -u |
         comm -13 - <(grep -v '^#' app/start_order.txt | sort -u) | wc -l)"
if [ "$stale" -gt 0 ]; then
    echo "app/start_order.txt: $stale names not in the app (bash bench/start_order.sh makes it again)"
fi

echo "== cold start to the first frame and peak memory ($runs runs each, in turn)"
python3 "$work/pairs.py" "$runs" offscreen "$first_swap" "$work/empty.txt" "$floor" "${apps[@]}"

# One X server for every window run, on a display it picks itself; OpenGL
# through Mesa's software renderer.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 15 -u "$display_fd" display || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
python3 "$work/pairs.py" "$runs" xvfb "$first_swap" "$work/empty.txt" "$floor" "${apps[@]}"
kill "$xvfb_pid"
xvfb_pid=""
unset DISPLAY

# Qt's offscreen platform waits QT_QPA_UPDATE_IDLE_TIME (5 ms by default)
# before it draws a requested frame: without the wait the figure is the
# app's own, from the press to the first frame whose scene holds the screen
# the tap opened. The first round visits each screen for the first time:
# once after the app has had a quiet moment on the menu (`wait`, as a
# student looks at the menu before the first tap), in which it builds the
# screens ahead, and once with the taps from its first frame on.
echo "== a screen-changing tap to the new screen's first frame (runs of 200 taps)"
cycle="tap risolutore|tap classica|tap slot_a|tap indietro|tap indietro|tap indietro|tap teoria|tap classica|tap indietro|tap indietro"
for _ in $(seq 20); do tr '|' '\n' <<<"$cycle" | sed 's/$/\ndump/'; done >"$work/taps.txt"
{ echo wait; cat "$work/taps.txt"; } >"$work/taps-after-wait.txt"
for binary in "${apps[@]}"; do
    name="$([ "$binary" = "$app" ] && echo app || echo before)"
    for start in after-wait at-once; do
        script="$work/taps.txt"
        if [ "$start" = after-wait ]; then script="$work/taps-after-wait.txt"; fi
        QT_QPA_PLATFORM=offscreen QT_QPA_UPDATE_IDLE_TIME=0 "$binary" --script "$script" \
            --dump "$work/taps.jsonl"
        python3 - "$work/taps.jsonl" "$name" "$start" <<'PY'
import json, statistics, sys
ms = [json.loads(line)["tap_ms"] for line in open(sys.argv[1])]
first = ms[:10]
print(f"{sys.argv[2]:6} {sys.argv[3]:10}: median {statistics.median(ms):.3f} ms, "
      f"worst {max(ms):.3f} ms; first round: median {statistics.median(first):.3f} ms, "
      f"worst {max(first):.3f} ms")
PY
    done
done
