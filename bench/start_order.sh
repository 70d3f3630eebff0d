#!/usr/bin/env bash
# Writes app/start_order.txt, the order in which the app's link lays out the
# code and the constant data its start uses: the functions of the app that
# run from the process's start to the menu's first frame (offscreen, and in
# a window under Xvfb where there is one, on a device that has been set up,
# as bench/app_figures.sh starts it), then the constant data the offscreen
# run reads. Laid out together, they fill a few dozen pages instead of
# touching one in every 64 KiB the kernel maps around a fault. Run it again
# after a change to what the start runs; a name the link no longer finds is
# passed over, so a stale list costs memory, never a build. Needs valgrind
# (its callgrind lists the functions).
#   bash bench/start_order.sh
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target proporzioni proporzioni_start_reads \
    proporzioni_first_swap >/dev/null
app="$PWD/build/default/app/proporzioni"
first_swap="$PWD/build/default/bench/first_swap/libproporzioni_first_swap.so"
reads="$PWD/build/default/bench/start_reads/libproporzioni_start_reads.so"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source bench/set_up_device.sh
export QT_QPA_PLATFORM=offscreen

calls=(valgrind --tool=callgrind --demangle=no --dump-instr=no --compress-strings=no
       --compress-pos=no)
"${calls[@]}" --callgrind-out-file="$work/calls.out" "$app" --script "$work/empty.txt" \
    >/dev/null 2>&1
# The window's start too, under an X server, up to its first buffer swap
# (bench/first_swap): the few functions that only a window runs.
if command -v Xvfb >/dev/null 2>&1; then
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
    read -r -t 15 -u "$display_fd" display || { echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb LD_PRELOAD="$first_swap" \
        "${calls[@]}" --callgrind-out-file="$work/calls.out.window" "$app" >/dev/null 2>&1
    kill "$xvfb_pid"
fi
rodata="$(readelf -SW "$app" | awk '$2 == ".rodata" { print $4 ":" $6 }')"
# A read another thread makes while a page is open for one of its own is
# missed: three runs, taken together.
for run in 1 2 3; do
    START_READS_RODATA="$rodata" START_READS_OUT="$work/reads.$run" LD_PRELOAD="$reads" \
        "$app" --script "$work/empty.txt" >/dev/null 2>&1
done
cat "$work"/reads.? >"$work/reads.txt"
nm -S "$app" >"$work/symbols.txt"

python3 - "$app" "$work/reads.txt" "$work/symbols.txt" "$work"/calls.out* \
    >app/start_order.txt <<'PY'
import bisect, re, sys

app, reads, symbols, *calls = sys.argv[1:]
functions, data = set(), []
for line in open(symbols):
    fields = line.split()
    if len(fields) == 4:
        address, size, kind, name = fields
        if kind in "tTW":
            functions.add(name)
        elif kind in "rRvV":
            data.append((int(address, 16), int(size, 16), name))
data.sort()
starts = [d[0] for d in data]

# callgrind names a function once per object it runs in; a second copy of
# a name carries a suffix ('2).
ran = set()
for run in calls:
    obj = None
    for line in open(run):
        if line.startswith("ob="):
            obj = line[3:].strip()
        elif line.startswith("fn=") and obj == app:
            name = re.sub(r"'\d+$", "", line[3:].strip())
            if name in functions:
                ran.add(name)

read = set()
for line in open(reads):
    offset = int(line, 16)
    i = bisect.bisect_right(starts, offset) - 1
    if i >= 0 and data[i][0] <= offset < data[i][0] + max(data[i][1], 1):
        read.add(data[i][2])

print("# Written by bench/start_order.sh: the app's functions its start runs, then")
print("# the constant data it reads, laid out first by the link (lld's")
print("# --symbol-ordering-file).")
for name in sorted(ran):
    print(name)
# The module's resources last: of the QML sources the start reads only the
# heads of a few entries, so the data read whole lies before them.
for name in sorted(read, key=lambda n: ("qt_resource_data" in n, n)):
    print(name)
PY
echo "app/start_order.txt: $(grep -vc '^#' app/start_order.txt) names"
